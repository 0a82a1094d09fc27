#pragma once

#include <string_view>

#include "engine/display/group.h"
#include "kit/overlay/volumes.h"
#include "state/settings.h"

namespace tufflo {

class Kit;
class Overlay;
class World;

/// The two measures in which the older overlay, which the prototypes use, differs from the current one.
struct OverlayLayout {
    bool tutorialBackAtTop = false;
    float portraitPanelDrop = 0;  ///< of the panel frame, during a game

    static constexpr OverlayLayout older() { return {true, 36}; }
};

/// Lays the overlay over a scene, and stops and starts the game under it. Games never drive the overlay
/// directly: they raise the settings' request flags, freeze while `pausing` and clear `resuming`.
class OverlayManager {
public:
    explicit OverlayManager(Kit& kit, OverlayLayout layout = {}) : layout(layout), volumes(kit), kit_(kit) {}

    /// Builds an overlay in front of the parent's other children. Only the newest one serves requests, until
    /// `removeUI` or the end of its scene.
    Group& newUI(Group& parent, OverlayMode mode = OverlayMode::game);
    void removeUI();

    /// The tutorial card. Its Play button ends a pause by the flags alone.
    Group& newLayer(Group& parent, std::string_view title, std::string_view rules);

    void pauseGame();
    void resumeGame();
    /// Builds the scene named by `gpscene` afresh.
    void restartGame();

    const OverlayLayout layout;
    Volumes volumes;
    /// The world that a pause stops when `gpphyON` is set; a scene with physics puts its own here.
    Handle<World> physics;

private:
    Kit& kit_;
    Handle<Overlay> newest_;
};

}  // namespace tufflo

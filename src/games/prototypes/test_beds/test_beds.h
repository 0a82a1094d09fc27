#pragma once

#include <functional>
#include <optional>

#include "games/common/game_family.h"

namespace tufflo::prototypes {

/// The scenes on which things were tried out: the ten older ones, the particle sandbox and the older shop.
/// Nothing leads to them but the debug switch of the sandbox.
class TestBeds : public GameFamily {
public:
    TestBeds(Kit& kit, Services& services, std::function<void()> unloadAppModules);

    /// The older overlay, which is made when it is first asked for.
    OverlayManager& overlay();
    /// Makes the settings, both overlays and the app's other modules as new.
    void unloadModules();

    static constexpr float DWH = 160;  ///< half the content's shorter side
    float SGOX = kit.screen.DCX;       ///< where the level scenes put the stage
    float SGOY = kit.screen.DCY;
    float gx = 0;  ///< the gravity that the last tilt gave
    float gy = 0;

private:
    std::function<void()> unloadAppModules_;
    std::optional<OverlayManager> overlay_;
};

}  // namespace tufflo::prototypes

#pragma once

#include "engine/display/group.h"
#include "frames/sheet_frame.h"
#include "state/settings.h"

namespace tufflo {

class Kit;

enum class AdKind { fullscreen, appwall, popup, banner };

/// The maker's own ad network: it promotes the maker's other games and opens their store pages. Its pictures
/// lie above every scene and outlive a scene change.
class CrossPromotion : public Owner {
public:
    explicit CrossPromotion(Kit& kit) : kit_(kit) {}

    /// Only a banner has a position.
    void showAds(AdKind kind, BannerPosition position = BannerPosition::top);
    /// A full-screen promotion and an app wall also go by themselves.
    void removeAds(AdKind kind);

    /// How much of the screen's top our banner now covers.
    float topBannerHeight() const;

private:
    // Rows of the promotion lists count from 1.
    void showFullscreen(int row);
    void showAppWall();
    void showPopup();
    void showBanner(int row, BannerPosition position);

    struct OverlayLook;
    Group& openOverlay(const OverlayLook& look);
    int drawRow();
    int slotOf(int row) const;
    SheetFrame artOf(int row, const FrameRun& pictures) const;
    void openLinkOf(int row);

    Kit& kit_;
    Handle<Group> overlay_;
    Handle<Group> banner_;
};

}  // namespace tufflo

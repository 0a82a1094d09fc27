/*
 * Draws a row of the promotion lists, shows its picture as a button and opens its link when
 * pressed. Full-screen promotions and app walls share one overlay, built by openOverlay, while the
 * banner has a group of its own; a popup is a device alert. The banner's position and reload state
 * go into the settings. A row indexes both ads_avlb and lnk_tadL, so the two lists must be equally
 * long and in the same order.
 */
#include "services/ads/cross_promotion.h"

#include "frames/common.h"
#include "kit/builders.h"
#include "kit/kit.h"
#include "kit/lists.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

constexpr float kDimness = 0.75F;
constexpr Millis kFullscreenTime = 2500ms;
constexpr Millis kAppWallTime = 3500ms;
constexpr Millis kFadeTime = 3000ms;

constexpr int kAppWallRows = 4;
constexpr float kAppWallRowStep = 72;
/// Our banner is scaled to the strip that the scenes keep free for one.
constexpr float kBannerInset = 24;
// Twice the inset is the strip's height, so the picture ends up 48 high whatever its own height
// is.
constexpr float kBannerScale = 2 * kBannerInset / Promotion::banner.first.height;

struct Placing {
    Vec2 place;
    float scale = 1;
};

constexpr float kLogoSide = Credits::makerLogo.width;

/// The room to the left of the promotions, which are as wide as the large ones.
float roomBeside(const ScreenMetrics& screen) {
    // The promotions are centred, so half of the width they leave lies on each side.
    return (screen.DDW - Promotion::large.first.width) / 2;
}

/// The logo in landscape: at the top left, over the middle of the room beside the promotions.
Placing cornerFor(const ScreenMetrics& screen, float scale) {
    constexpr float kMargin = 4;
    // The place is the logo's centre, so half its scaled side is added below the margin to keep
    // its top 4 under the screen's edge.
    return {{screen.DL + roomBeside(screen) / 2, screen.DT + kMargin + scale * kLogoSide / 2}, scale};
}

/// Where that room is narrower than the logo at its size (a screen no wider than the content), the large
/// promotion would cover its name: the logo shrinks to the room.
float fittedBeside(const ScreenMetrics& screen, float scale) {
    return std::min(scale, roomBeside(screen) / kLogoSide);
}

}  // namespace

/// What an overlay shows around its promotions, and for how long.
struct CrossPromotion::OverlayLook {
    Millis time;
    Placing logo;
    Placing caption;
};

void CrossPromotion::showAds(AdKind kind, BannerPosition position) {
    // A row set in ads_pmtapp replaces the draw for a full-screen promotion only.
    const std::optional<int> promoted = kit_.settings.ads_pmtapp;
    const int largeRow = promoted ? *promoted : drawRow();
    // Drawn for every kind, even where it goes unused, so moving it into the banner case would
    // change the sequence of random numbers.
    const int bannerRow = drawRow();
    switch (kind) {
        case AdKind::fullscreen: return showFullscreen(largeRow);
        case AdKind::appwall: return showAppWall();
        case AdKind::popup: return showPopup();
        case AdKind::banner: return showBanner(bannerRow, position);
    }
}

void CrossPromotion::removeAds(AdKind kind) {
    if (kind == AdKind::banner && banner_) {
        // ads_rldbn is cleared only here, together with the banner, and showBanner sets it again.
        banner_->remove();
        kit_.settings.ads_rldbn = false;
    } else if ((kind == AdKind::fullscreen || kind == AdKind::appwall) && overlay_) {
        overlay_->remove();
    }
}

float CrossPromotion::topBannerHeight() const {
    // The position is the one showBanner stored: a banner at the top covers 48, one at the bottom
    // 0.
    return banner_ && kit_.settings.ads_posbn == BannerPosition::top ? 2 * kBannerInset : 0;
}

void CrossPromotion::showFullscreen(int row) {
    const ScreenMetrics& screen = kit_.screen;
    const Vec2 centre = screen.centre();
    // Upright, logo and caption stand above and below the picture. Turned, there is no height for
    // that, so the logo moves to the side.
    const OverlayLook upright{kFullscreenTime, {centre - Vec2{0, 174}}, {centre + Vec2{0, 144}}};
    const OverlayLook turned{
        kFullscreenTime, cornerFor(screen, fittedBeside(screen, 0.75F)), {centre + Vec2{96, 128}}};
    Group& overlay = openOverlay(screen.landscape() ? turned : upright);

    genButtonKBL(kit_, overlay, artOf(row, Promotion::large), centre, [this, row] { openLinkOf(row); });
    kit_.engine.console.print("radl: {} {}", row, kit_.settings.lnk_tadL.size());
    // The chosen row holds for one showing; the next promotion is drawn again unless it is set
    // anew.
    kit_.settings.ads_pmtapp.reset();
}

void CrossPromotion::showAppWall() {
    const ScreenMetrics& screen = kit_.screen;
    const OverlayLook upright{kAppWallTime, {{screen.DCX, screen.DT + 66}}, {{screen.DCX, screen.DB - 32}}};
    const OverlayLook turned{
        kAppWallTime, cornerFor(screen, 0.65F), {{screen.DR - 88, screen.DB - 21}, 0.65F}};
    Group& overlay = openOverlay(screen.landscape() ? turned : upright);

    const int rows = static_cast<int>(kit_.settings.ads_avlb.size());
    // Each place is a banner's centre. Upright, four rows lie at 168, 240, 312 and 384 below the
    // top.
    Vec2 place{screen.DCX, screen.landscape() ? screen.DT + 36 - screen.OY : screen.DT + 168};
    // Asks for no more rows than there are: 3 of 3, but 4 of 10.
    for (const int row : randomTable(kit_.engine.random, std::min(rows, kAppWallRows), rows)) {
        genButtonKBL(kit_, overlay, artOf(row, Promotion::banner), place, [this, row] {
            openLinkOf(row);
            kit_.engine.console.print("inner ads pressed: {}", slotOf(row));
        });
        place.y += kAppWallRowStep;
    }
}

void CrossPromotion::showPopup() {
    constexpr int kSure = 1;
    const auto answer = [this](int button) {
        // The row is drawn when the answer comes, so it is not one of those that showAds drew
        // beforehand.
        if (button == kSure) openLinkOf(drawRow());
    };
    kit_.engine.device.showAlert(
        {"Want some more awesome game?", "Then check this out!", {"Later", "Sure!"}, {*this, answer}});
}

void CrossPromotion::showBanner(int row, BannerPosition position) {
    // Must come before banner_ is given the new group, or the old one would stay on the stage with
    // nothing left to remove it by. It also clears ads_rldbn, which is set again below.
    removeAds(AdKind::banner);
    const ScreenMetrics& screen = kit_.screen;
    const float y = position == BannerPosition::top ? screen.DT + kBannerInset : screen.DB - kBannerInset;
    banner_ = kit_.engine.stage.root().add<Group>();
    genButtonKBL(kit_, *banner_, artOf(row, Promotion::banner), {screen.DCX, y}, [this, row] {
        openLinkOf(row);
    }).setScale(kBannerScale);

    Settings& settings = kit_.settings;
    settings.ads_posbn = position;
    // Every new banner starts ads_cntrldbn afresh from ads_cdrldbn.
    settings.ads_cntrldbn = settings.ads_cdrldbn;
    settings.ads_rldbn = true;
}

Group& CrossPromotion::openOverlay(const OverlayLook& look) {
    // Either overlay kind would do here, as both go by overlay_. This keeps a new overlay from
    // lying over an old one.
    removeAds(AdKind::fullscreen);
    Group& overlay = kit_.engine.stage.root().add<Group>();
    overlay_ = overlay;

    // Added before the logo, the caption and the caller's pictures, so that it dims the scene and
    // not them.
    genLayerBlack(overlay, kDimness);
    const auto& [time, logo, caption] = look;
    genButtonKBL(kit_, overlay, Credits::makerLogo, logo.place, [this] {
        kit_.openLink(kit_.settings.lnk_hp);
    }).setScale(logo.scale);
    genImageKBL(kit_, overlay, Credits::promotionCaption, caption.place).setScale(caption.scale);

    // The look's time passes before the fade begins: a full-screen promotion is gone after 2500 +
    // 3000 ms, an app wall after 3500 + 3000 ms.
    overlay.tween({.time = kFadeTime, .delay = time, .alpha = 0, .onComplete = [&] { overlay.remove(); }});
    return overlay;
}

int CrossPromotion::drawRow() {
    // The result is used as a row, so it has to lie between 1 and the size of the list.
    return kit_.engine.random(static_cast<int>(kit_.settings.lnk_tadL.size()));
}

int CrossPromotion::slotOf(int row) const {
    return kit_.settings.ads_avlb.at(row - 1);
}

SheetFrame CrossPromotion::artOf(int row, const FrameRun& pictures) const {
    // Slots count from 1 as rows do. If row 3 holds slot 5, the picture is the one at index 4. The
    // row's page then decides the sheet: 1 takes the first, any other number the second.
    SheetFrame art = pictures[slotOf(row) - 1];
    art.sheet = kit_.settings.lnk_tadL.at(row - 1).page == 1 ? Promotion::firstPage : Promotion::secondPage;
    return art;
}

void CrossPromotion::openLinkOf(int row) {
    kit_.openLink(kit_.settings.lnk_tadL.at(row - 1).link);
}

}  // namespace tufflo

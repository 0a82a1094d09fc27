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
constexpr float kBannerScale = 2 * kBannerInset / Promotion::banner.first.height;

/// Where the logo goes in landscape: at the top, in the middle of the room to the left of the promotions.
Vec2 cornerFor(const ScreenMetrics& screen, float logoScale) {
    constexpr float kMargin = 8;
    const float reach = logoScale * Credits::makerLogo.width / 2;
    const float promotionsLeft = screen.DCX - Promotion::large.first.width / 2.0F;
    return {std::max(screen.DL + reach, (screen.DL + promotionsLeft) / 2), screen.DT + reach + kMargin};
}

}  // namespace

/// What an overlay shows around its promotions, and for how long.
struct CrossPromotion::OverlayLook {
    Millis time;
    Vec2 logoPlace;
    float logoScale = 1;
    Vec2 captionPlace;
    float captionScale = 1;
};

void CrossPromotion::showAds(AdKind kind, BannerPosition position) {
    const std::optional<int> promoted = kit_.settings.ads_pmtapp;
    const int largeRow = promoted ? *promoted : drawRow();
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
        banner_->remove();
        kit_.settings.ads_rldbn = false;
    } else if ((kind == AdKind::fullscreen || kind == AdKind::appwall) && overlay_) {
        overlay_->remove();
    }
}

void CrossPromotion::showFullscreen(int row) {
    const ScreenMetrics& screen = kit_.screen;
    const Vec2 centre = screen.centre();
    const OverlayLook upright{kFullscreenTime, {centre.x, screen.DT + 72}, 1, centre + Vec2{0, 136}};
    const OverlayLook turned{kFullscreenTime, cornerFor(screen, 0.75F), 0.75F, centre + Vec2{96, 128}};
    Group& overlay = openOverlay(screen.landscape() ? turned : upright);

    genButtonKBL(kit_, overlay, artOf(row, Promotion::large), centre, [this, row] { openLinkOf(row); });
    kit_.engine.console.print("radl: {} {}", row, kit_.settings.lnk_tadL.size());
    kit_.settings.ads_pmtapp.reset();
}

void CrossPromotion::showAppWall() {
    const ScreenMetrics& screen = kit_.screen;
    const OverlayLook upright{kAppWallTime, {screen.DCX, screen.DT + 68}, 1, {screen.DCX, screen.DB - 32}};
    const OverlayLook turned{
        kAppWallTime, cornerFor(screen, 0.65F), 0.65F, {screen.DR - 88, screen.DB - 21}, 0.65F};
    Group& overlay = openOverlay(screen.landscape() ? turned : upright);

    const int rows = static_cast<int>(kit_.settings.ads_avlb.size());
    Vec2 place{screen.DCX, screen.landscape() ? screen.DT + 36 - screen.OY : screen.DT + 168};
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
        if (button == kSure) openLinkOf(drawRow());
    };
    kit_.engine.device.showAlert(
        {"Want some more awesome game?", "Then check this out!", {"Later", "Sure!"}, {*this, answer}});
}

void CrossPromotion::showBanner(int row, BannerPosition position) {
    removeAds(AdKind::banner);
    const ScreenMetrics& screen = kit_.screen;
    const float y = position == BannerPosition::top ? screen.DT + kBannerInset : screen.DB - kBannerInset;
    banner_ = kit_.engine.stage.root().add<Group>();
    genButtonKBL(kit_, *banner_, artOf(row, Promotion::banner), {screen.DCX, y}, [this, row] {
        openLinkOf(row);
    }).setScale(kBannerScale);

    Settings& settings = kit_.settings;
    settings.ads_posbn = position;
    settings.ads_cntrldbn = settings.ads_cdrldbn;
    settings.ads_rldbn = true;
}

Group& CrossPromotion::openOverlay(const OverlayLook& look) {
    removeAds(AdKind::fullscreen);
    Group& overlay = kit_.engine.stage.root().add<Group>();
    overlay_ = overlay;

    genLayerBlack(overlay, kDimness);
    genButtonKBL(kit_, overlay, Credits::makerLogo, look.logoPlace, [this] {
        kit_.openLink(kit_.settings.lnk_hp);
    }).setScale(look.logoScale);
    genImageKBL(kit_, overlay, Credits::promotionCaption, look.captionPlace).setScale(look.captionScale);

    overlay.tween(
        {.time = kFadeTime, .delay = look.time, .alpha = 0, .onComplete = [&] { overlay.remove(); }});
    return overlay;
}

int CrossPromotion::drawRow() {
    return kit_.engine.random(static_cast<int>(kit_.settings.lnk_tadL.size()));
}

int CrossPromotion::slotOf(int row) const {
    return kit_.settings.ads_avlb.at(row - 1);
}

SheetFrame CrossPromotion::artOf(int row, const FrameRun& pictures) const {
    SheetFrame art = pictures[slotOf(row) - 1];
    art.sheet = kit_.settings.lnk_tadL.at(row - 1).page == 1 ? Promotion::firstPage : Promotion::secondPage;
    return art;
}

void CrossPromotion::openLinkOf(int row) {
    kit_.openLink(kit_.settings.lnk_tadL.at(row - 1).link);
}

}  // namespace tufflo

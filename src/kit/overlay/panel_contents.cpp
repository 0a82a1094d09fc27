/*
 * Fills the promotion, help and credits panels around the origin of the group each is given. What
 * they show is chosen once, while the panel is built. The promotion buttons keep only a row number
 * and look their links up in the settings at the tap.
 */
#include "kit/overlay/panel_contents.h"

#include "frames/common.h"
#include "frames/flap.h"
#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/overlay/overlay_button.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

constexpr float kHelpWidth = 300;

Text& addHelpText(Kit& kit, Group& panel, std::string_view text, Align align, float y) {
    TextStyle style = kit.embossed(20);
    style.align = align;
    style.width = kHelpWidth;
    return panel.addAt<Text>({0, y}, text, style);
}

}  // namespace

void fillPromotionPanel(Kit& kit, Group& panel) {
    const Settings& settings = kit.settings;
    const int row = kit.engine.random(static_cast<int>(settings.lnk_tadL.size())) - 1;
    // Art numbers count from 1 and frames from 0: art 3 is element 2 of both the large pictures
    // and the banners.
    const int art = settings.ads_avlb[row];

    genButtonKBL(kit, panel, Promotion::large[art - 1], {0, -34}, [&kit, row, art] {
        kit.openLink(kit.settings.lnk_tadL[row].link);
        kit.engine.console.print("inner ads pressed: {}", art);
    });
    genButtonKBL(kit, panel, Promotion::banner[art - 1], {0, 98},
                 [&kit, row] { kit.openLink(kit.settings.lnk_tadB()[row].pauseLink); });
}

void fillHelpPanel(Kit& kit, Group& panel) {
    // For this family the page stays empty, and showing it puts up the bare frame.
    if (kit.switches.family() == kClimbFamily) return;
    if (kit.switches.family() == kFlapFamily) {
        genImageKBL(kit, panel, FlapInterface::tapHint, {0, -36});
        addHelpText(kit, panel, "Tap to fly over as many obstacles as you can!", Align::center, 94);
        return;
    }
    // Title and tips stand in the middle of the frame together, however long the tips are.
    constexpr float kTitleRoom = 64;
    const Text& tips = addHelpText(kit, panel, kit.settings.tutdtl, Align::left, kTitleRoom / 2 - 8);
    // With tips 100 high, centred on y 24, the title comes to 24 - 164 / 2 = -58, which is 32
    // above the tips' top edge at -26. Title room and tips then run from -90 to 74, and their
    // middle is -8 for tips of any height.
    const float titleY = tips.position.y - (tips.extent().y + kTitleRoom) / 2;
    addLabel(kit, panel, kit.settings.tutmode, 40, {0, titleY}).shrinkToFit(kHelpWidth);
}

void fillCreditsPanel(Kit& kit, Group& panel, OverlayMode mode) {
    const Settings& settings = kit.settings;
    genImageKBL(kit, panel, Credits::picture);
    addLabel(kit, panel, settings.version, 16, {-146, -128});
    if (mode != OverlayMode::menu) return;

    const bool landscape = settings.orient == Orientation::landscape;
    // On a landscape screen the links form a column to the right, at y -56, 0 and 56; on a
    // portrait one, a row below, at x -56, 0 and 56.
    const Vec2 middle = landscape ? Vec2{160, 0} : Vec2{0, 160};
    const Vec2 step = landscape ? Vec2{0, 56} : Vec2{56, 0};
    addLinkButton(kit, panel, {ThemeButton::facebook, middle - step, 0.75f}, settings.lnk_fb);
    addLinkButton(kit, panel, {ThemeButton::twitter, middle, 0.75f}, settings.lnk_tt);
    addLinkButton(kit, panel, {ThemeButton::weibo, middle + step, 0.75f}, settings.lnk_wb);
}

}  // namespace tufflo

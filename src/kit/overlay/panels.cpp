/*
 * Places the panel frame, builds its four pages once and from then on only switches their
 * visibility. Show, hide and toggle all pass through `setShown`, which writes a page's settings
 * flag and its visibility together, so the two cannot part there.
 */
#include "kit/overlay/panels.h"

#include "frames/theme.h"
#include "kit/overlay/overlay_button.h"
#include "kit/overlay/panel_contents.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

// Measured from the frame's centre, 18 in from the top right corner: a frame of 300 by 400 would
// have it at (132, -182).
constexpr Vec2 kCloseCorner{ThemeFrame::panel.width / 2 - 18, -ThemeFrame::panel.height / 2 + 18};

/// During a game the frame makes way for the side menu.
Vec2 offsetInGame(const Kit& kit, OverlayLayout layout) {
    if (kit.settings.orient == Orientation::portrait) return {0, 35 + layout.portraitPanelDrop};
    const float roomOnTheRight = (kit.screen.DDW - ThemeFrame::panel.width) / 2;
    return {std::min(50 - kit.screen.OX / 2, roomOnTheRight), 0};
}

}  // namespace

Panels::Panels(Stage& stage, Kit& kit, OverlayManager& manager, OverlayMode mode) : Group(stage) {
    position = kit.screen.centre() + (mode == OverlayMode::game ? offsetInGame(kit, manager.layout) : Vec2{});
    // Not the visible width: on a tablet a wider frame would reach under the side menu.
    setScale(std::min(1.0f, kit.screen.DCW / ThemeFrame::panel.width));
    genImageKBL(kit, *this, ThemeFrame::panel);

    Settings& settings = kit.settings;
    Group& promotion = addPage(Panel::promotion, settings.adsshow);
    fillPromotionPanel(kit, promotion);
    addOverlayButton(kit, promotion, {ThemeButton::close, kCloseCorner}, [this] { hide(); });
    fillHelpPanel(kit, addPage(Panel::help, settings.hlpshow));
    fillSettingsPanel(kit, addPage(Panel::settings, settings.stnshow), manager.volumes);
    fillCreditsPanel(kit, addPage(Panel::credits, settings.crdshow), mode);
    // Also clears the four flags, whatever an earlier overlay left in them.
    hide();
}

Group& Panels::addPage(Panel panel, bool& flag) {
    // The result refers to the group itself, not to the vector's element, so it stays good when
    // later pages make the vector grow.
    return pages_.emplace_back(Page{panel, add<Group>(), flag}).content;
}

void Panels::setShown(std::optional<Panel> panel) {
    shown_ = panel;
    visible = panel.has_value();
    // `result` has no page, so it lowers every flag and leaves the frame bare; no panel at all
    // does the same with the frame hidden.
    for (const Page& page : pages_) page.flag = page.content.visible = page.panel == panel;
}

}  // namespace tufflo

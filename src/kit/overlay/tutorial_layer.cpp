/*
 * Puts a card over a new game, with a title, rules and two buttons placed from the screen's
 * metrics. `ingmtut` is raised as the card is built. Play removes the card and passes control to
 * the game through the settings' flags; Back cross-fades to the scene that `scnmnu` names.
 */
#include "kit/overlay/tutorial_layer.h"

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

Vec2 placeOfPlay(const ScreenMetrics& screen, Orientation orientation) {
    if (orientation == Orientation::landscape) return {screen.DR - 64, screen.DB - 56};
    return {screen.DCX, screen.DCY + 120 - screen.OY / 2};
}

Vec2 placeOfBack(const ScreenMetrics& screen, OverlayLayout layout) {
    // Buttons are placed by their centre, so half the frame is added to each margin: at the top, a
    // 60 by 40 button would stand 35 right of `DL` and 25 below `DT`.
    const Vec2 half = Vec2{ThemeButton::back.width, ThemeButton::back.height} / 2;
    if (layout.tutorialBackAtTop) return Vec2{screen.DL + 5, screen.DT + 5} + half;
    return {screen.DL + 10 + half.x, screen.DCY + 125 - screen.OY / 2};
}

/// Their box reaches past the right edge of a narrow screen, so long lines move left to stay on it.
void addRules(Kit& kit, Group& layer, std::string_view rules) {
    const Rect room = kit.screen.visible().grown(-10);
    const float width = std::min(440.0f, room.width());
    auto& text = layer.add<Text>(
        rules, TextStyle{.size = 24, .emboss = kit.settings.sc_embtxs_black, .width = width, .height = 240});
    text.anchor = {0, 0};
    // With the anchor at the top left, `right - extent` is the furthest right the text may start.
    // For a centre of 160, a right limit of 310 and text 300 wide, it starts at 10 instead of 20.
    text.position = {std::min(kit.screen.DCX - 140, room.right - text.extent().x), kit.screen.DCY - 20};
}

}  // namespace

TutorialLayer::TutorialLayer(Stage& stage, Kit& kit, OverlayLayout layout, std::string_view title,
                             std::string_view rules)
    : Group(stage) {
    const ScreenMetrics& screen = kit.screen;
    Settings& settings = kit.settings;
    settings.ingmtut = true;

    genLayerBlack(*this);
    addLabel(kit, *this, title, 64, {screen.DCX, screen.DT + 95}).shrinkToFit(screen.DDW - 20);
    addRules(kit, *this, rules);

    genButtonKBL(kit, *this, ThemeButton::play, placeOfPlay(screen, settings.orient), [this, &settings] {
        remove();
        settings.pausing = false;
        settings.ingmtut = false;
        settings.resuming = true;
    });
    genButtonKBL(kit, *this, ThemeButton::back, placeOfBack(screen, layout),
                 [&kit] { kit.crossFadeTo(kit.settings.scnmnu); });
}

}  // namespace tufflo

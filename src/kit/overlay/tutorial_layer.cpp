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
    const Vec2 half = Vec2{ThemeButton::back.width, ThemeButton::back.height} / 2;
    if (layout.tutorialBackAtTop) return Vec2{screen.DL + 5, screen.DT + 5} + half;
    return {screen.DL + 10 + half.x, screen.DCY + 125 - screen.OY / 2};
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
    addAt<Text>(screen.centre() + Vec2{80, 100}, rules,
                TextStyle{.size = 24, .emboss = settings.sc_embtxs_black, .width = 440, .height = 240});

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

/*
 * Covers the wall with a dark layer that names the mode and its instruction, and offers a button
 * to play and one to go back to the menu.
 */
#include "games/climb/play/intro.h"

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo::climb {

Intro::Intro(Stage& stage, Kit& kit, const Mode& mode) : Group(stage) {
    const ScreenMetrics& screen = kit.screen;
    genLayerBlack(*this);
    addLabel(kit, *this, mode.name, 64, screen.centre() - Vec2{0, 100});

    TextStyle wrapped = kit.embossed(24);
    wrapped.width = 270;
    addAt<Text>(screen.centre() - Vec2{0, 20}, mode.instruction, wrapped);

    genButtonKBL(kit, *this, ThemeButton::play, screen.centre() + Vec2{0, 90}, [this, &kit] {
        remove();
        // PlayScene::destroy clears this again. The clock does not start here: it waits for the
        // first touch on the wall.
        kit.settings.playing = true;
    });
    genButtonKBL(kit, *this, ThemeButton::back, {screen.DL + 52, screen.DT + 28},
                 [&kit] { kit.crossFadeTo(kit.settings.scnmnu); });
}

}  // namespace tufflo::climb

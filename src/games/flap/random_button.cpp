/*
 * Builds a button that redraws the outfit before running the caller's action, so that a restart
 * already uses the new choice. The kit is captured by reference and must outlive the button.
 */
#include "games/flap/random_button.h"

#include "games/flap/flap_data.h"
#include "games/flap/rules/wardrobe.h"
#include "kit/kit.h"

namespace tufflo::flap {

SheetButton& addRandomButton(Kit& kit, Group& parent, const SheetFrame& frame, Vec2 place,
                             SheetButton::Action then) {
    SheetButton& button = genButtonKBL(kit, parent, frame, place, [&kit, then = std::move(then)] {
        randomSetting(kit.settings, kit.ggs, kit.engine.random, kit.engine.console);
        then();
    });
    button.touchBegan = [&kit] { kit.play(Sfx::dice); };
    return button;
}

}  // namespace tufflo::flap

/*
 * Builds a button that cycles through its pictures and reports each new choice.
 */
#include "kit/stepper.h"

#include <utility>

namespace tufflo {

SheetButton& addStepper(Kit& kit, Group& parent, std::vector<Region> pictures, Vec2 place, int chosen,
                        std::function<void(int chosen)> onStep) {
    // Counted before the pictures are moved away. It is a divisor below, so at least one picture
    // is needed.
    const int count = static_cast<int>(pictures.size());
    // The empty action turns on click and effects; the real one needs the button to exist first.
    SheetButton& button = genButtonKBL(kit, parent, std::move(pictures), place, [] {});
    button.setFrame(chosen);
    button.touchEnded = [&button, count, onStep = std::move(onStep)] {
        // With three pictures, 2 gives 3, and 3 gives 3 % 3 + 1 = 1.
        button.setFrame(button.frame() % count + 1);
        onStep(button.frame());
    };
    return button;
}

}  // namespace tufflo

/*
 * Shows a number that a one-second timer counts down, then removes the group and calls the
 * completion function.
 */
#include "kit/overlay/countdown.h"

#include <utility>

#include "kit/builders.h"

namespace tufflo {

Countdown::Countdown(Stage& stage, Kit& kit, std::function<void()> onComplete) : Group(stage) {
    constexpr int kFrom = 3;
    genLayerBlack(*this, 0.1f);
    addLabel(kit, *this, "Start in...", 36, kit.screen.centre() - Vec2{0, 60});
    Text& number = addLabel(kit, *this, std::to_string(kFrom), 64, kit.screen.centre());

    every(1000ms, [this, &kit, &number, counter = kFrom, onComplete = std::move(onComplete)]() mutable {
        // The ticks bring 2, 1 and 0, which reads "GO!"; the fourth brings -1 and ends it, four
        // seconds after the start.
        --counter;
        number.setText(counter > 0 ? std::to_string(counter) : "GO!");
        if (counter < 0) {
            remove();
            onComplete();
        }
        kit.play(CommonSound::countdown);
    });
}

}  // namespace tufflo

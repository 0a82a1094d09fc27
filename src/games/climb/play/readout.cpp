/*
 * Sets the texts over the wall and changes them as the play scene asks. The bonus text goes
 * through a cycle: parked unseen beyond the left edge, swept to the middle, swept out at the
 * right, and parked again for the next time.
 */
#include "games/climb/play/readout.h"

#include "kit/builders.h"

namespace tufflo::climb {
namespace {

constexpr Millis kSweepTime = 400ms;
// Longer than kSweepTime, so the text rests in the middle for 500 - 400 = 100 ms before it leaves.
constexpr Millis kSweepOutAfter = 500ms;
constexpr Color kCounterFill{1, 0.88f, 0.3f};

}  // namespace

// Each text is placed from the one before, so the members must stay declared in this order. With
// DT at 0 the clock lies at y 28, the counter at 66 and the bonus at 114.
Readout::Readout(Stage& stage, Kit& kit, const Mode& mode)
    : Group(stage),
      clock_(addLabel(kit, *this, std::to_string(mode.startClock), 40, {kit.screen.DCX, kit.screen.DT + 28})),
      counter_(addLabel(kit, *this, "0", 32, clock_.position + Vec2{0, 38})),
      bonus_(addLabel(kit, *this, "Bonus Time", 40, {0, counter_.position.y + 48})),
      timeUp_(addLabel(kit, *this, "Time Up!", 56, kit.screen.centre())) {
    counter_.setFill(kCounterFill);
    timeUp_.visible = false;
    // The bonus text was made at x 0 for the time being, because its parking place depends on its
    // own width.
    parkBonus();
}

void Readout::showClock(double seconds) {
    clock_.setText(fmt::format("{:.2f}", seconds));
}

void Readout::announceBonus() {
    const ScreenMetrics& screen = stage().screen();
    bonus_.tween({.time = kSweepTime, .x = screen.DCX, .alpha = 1});
    bonus_.tween({.time = kSweepTime,
                  .delay = kSweepOutAfter,
                  .x = screen.DR + bonus_.size().x / 2,
                  .alpha = 0,
                  .onComplete = [this] { parkBonus(); }});
}

void Readout::parkBonus() {
    // Half the width beyond the edge, so that no part of the text shows.
    bonus_.position.x = stage().screen().DL - bonus_.size().x / 2;
    bonus_.alpha = 0;
}

}  // namespace tufflo::climb

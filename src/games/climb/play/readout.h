#pragma once

#include "games/climb/modes.h"
#include "kit/kit.h"

namespace tufflo::climb {

/// The texts over the wall: the clock, the count of tiles, and the two announcements.
class Readout : public Group {
public:
    Readout(Stage& stage, Kit& kit, const Mode& mode);

    void showClock(double seconds);
    void showTiles(int tiles) { counter_.setNumber(tiles); }
    /// Sweeps "Bonus Time" across the screen.
    void announceBonus();
    void announceTimeUp() { timeUp_.visible = true; }

private:
    void parkBonus();

    Text& clock_;
    Text& counter_;
    Text& bonus_;
    Text& timeUp_;
};

}  // namespace tufflo::climb

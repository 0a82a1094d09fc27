#pragma once

#include <optional>

#include "games/climb/modes.h"

namespace tufflo::climb {

/// The tiles climbed and the clock of one game, kept by the rules of its mode.
class Tally {
public:
    explicit Tally(const Mode& mode) : mode_(mode), clock_(mode.startClock) {}

    void addTile();
    /// A frame unit is a sixtieth of a second.
    void runClock(double frameUnits);

    int tiles() const { return tiles_; }
    /// Floored to hundredths, and never negative.
    double seconds() const;

    /// Whether the latest tile has brought more time.
    bool earnedBonus() const { return mode_.bonus && tiles_ > 0 && tiles_ % mode_.bonus->everyTiles == 0; }
    bool reachedGoal() const { return tiles_ == mode_.goal; }
    bool outOfTime() const { return !mode_.goal && seconds() == 0; }

    /// What a game that ends now is worth: nothing if it has a goal and falls short of it.
    std::optional<double> result() const;

private:
    const Mode& mode_;
    int tiles_ = 0;
    double clock_;
};

}  // namespace tufflo::climb

#include "games/climb/play/tally.h"

#include <algorithm>
#include <cmath>

#include "engine/time/millis.h"

namespace tufflo::climb {

void Tally::addTile() {
    ++tiles_;
    if (earnedBonus()) clock_ += mode_.bonus->seconds;
    if (mode_.allowance) clock_ = mode_.allowance->seconds - mode_.allowance->lessPerTile * tiles_;
}

void Tally::runClock(double frameUnits) {
    clock_ += (mode_.goal ? frameUnits : -frameUnits) / kFramesPerSecond;
}

double Tally::seconds() const {
    // Sixty sixtieths may add up to a hair less than one, which must not read as 0.99.
    constexpr double kSlack = 1e-6;
    return std::max(0.0, std::floor(clock_ * 100 + kSlack)) / 100;
}

std::optional<double> Tally::result() const {
    if (!mode_.goal) return tiles_;
    return reachedGoal() ? std::optional(seconds()) : std::nullopt;
}

}  // namespace tufflo::climb

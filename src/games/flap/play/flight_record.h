#pragma once

#include "games/flap/rules/payout.h"
#include "kit/kit.h"
#include "services/services.h"

namespace tufflo::flap {

/// How a flight went.
struct FlightRecord {
    Payout payout;
    int bestBefore;

    bool isNewBest() const { return payout.score > bestBefore; }
};

/// Enters a finished flight in the statistics and on the boards, and pays for it. The status store is changed
/// but not saved.
FlightRecord recordFlight(Kit& kit, Services& services, int score);

}  // namespace tufflo::flap

#pragma once

#include "state/economy.h"

namespace tufflo::flap {

/// In the order of their pictures.
enum class Medal { none, bronze, silver, gold, crystal };

/// What one flight earns: a coin for each point, a bonus, and for the very best, gems.
struct Payout {
    int score;
    Medal medal;
    int bonus;
    int gems;

    constexpr Money total() const { return {score + bonus, gems}; }
};

/// Levels count from 1.
Payout payoutFor(int score, int level);

}  // namespace tufflo::flap

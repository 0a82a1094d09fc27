/*
 * Converts a score and a level into a medal, bonus coins and gems, by a table lookup followed by
 * whole-number arithmetic.
 */
#include "games/flap/rules/payout.h"

#include <algorithm>

namespace tufflo::flap {
namespace {

struct Award {
    Medal medal;
    int fromScore;
    int coins;
};

// The first row whose score has been reached applies.
constexpr std::array kAwards{
    Award{.medal = Medal::crystal, .fromScore = 75, .coins = 125},
    Award{.medal = Medal::gold, .fromScore = 50, .coins = 70},
    Award{.medal = Medal::silver, .fromScore = 30, .coins = 40},
    Award{.medal = Medal::bronze, .fromScore = 15, .coins = 10},
    Award{.medal = Medal::none, .fromScore = 0, .coins = 0},
};

constexpr int kPointsPerCrystalCoin = 10;
constexpr int kPointsPerGem = 100;

}  // namespace

Payout payoutFor(int score, int level) {
    const Award& award =
        *std::ranges::find_if(kAwards, [=](const Award& row) { return score >= row.fromScore; });
    const bool crystal = award.medal == Medal::crystal;
    // A score of 120 at level 2 gives a base of 125 + 12 = 137. The bonus is 137 + 24 + 27 = 188,
    // each share being rounded down, and there is 1 gem.
    const int base = award.coins + (crystal ? score / kPointsPerCrystalCoin : 0);
    const auto tenthPerLevel = [level](int amount) { return amount * level / 10; };
    return {.score = score,
            .medal = award.medal,
            .bonus = base + tenthPerLevel(score) + tenthPerLevel(base),
            .gems = crystal ? score / kPointsPerGem : 0};
}

}  // namespace tufflo::flap

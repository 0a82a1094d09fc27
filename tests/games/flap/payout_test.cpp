/*
 * Runs payoutFor over a table of scores and levels and compares the medal and the total, coins
 * first and then gems, with the values expected.
 */
#include "games/flap/rules/payout.h"

#include <gtest/gtest.h>

namespace tufflo::flap {

TEST(Payout, FollowsTheMedalAndTheLevel) {
    struct Case {
        int score;
        int level;
        Medal medal;
        Money total;
    };
    // The scores 74 and 75 at level 1 straddle a medal's limit: gold pays 158 coins, crystal 227.
    constexpr Case kCases[]{
        {0, 1, Medal::none, {0, 0}},        {14, 4, Medal::none, {19, 0}},
        {15, 1, Medal::bronze, {27, 0}},    {20, 1, Medal::bronze, {33, 0}},
        {30, 3, Medal::silver, {91, 0}},    {50, 1, Medal::gold, {132, 0}},
        {74, 1, Medal::gold, {158, 0}},     {75, 1, Medal::crystal, {227, 0}},
        {80, 2, Medal::crystal, {255, 0}},  {100, 1, Medal::crystal, {258, 1}},
        {230, 4, Medal::crystal, {529, 2}},
    };
    for (const Case& each : kCases) {
        SCOPED_TRACE(each.score);
        const Payout payout = payoutFor(each.score, each.level);
        EXPECT_EQ(payout.medal, each.medal);
        EXPECT_EQ(payout.total(), each.total);
    }
}

}  // namespace tufflo::flap

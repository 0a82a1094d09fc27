/*
 * Plays the flying game by itself. flyTo follows a queue that says for each coming frame whether
 * to flap, and has replan refresh it at intervals from the gaps seen on the screen. The search for
 * a course is Pilot's, a depth-first walk over flap or no flap that simulates the flight ahead.
 */
#include "games/flap/flap_driver.h"

#include <set>

namespace tufflo::test {
namespace {

constexpr int kFramesPerMove = 2;
// Sixty moves of two frames look 120 frames ahead, though a new plan is tried after 12.
constexpr int kMovesPlanned = 60;
constexpr int kFramesBetweenPlans = 12;

/// Searches for the flaps that carry the flyer through the gaps in sight. It works by its own idea of the
/// game's physics, so it crashes when the game's differ.
struct Pilot {
    std::vector<Vec2> gaps;
    flap::Difficulty difficulty;
    std::array<bool, kMovesPlanned> flaps{};
    std::set<std::array<int, 3>> tried;

    bool isClear(Vec2 flyer) const {
        // One more than the 18 units that the flight tests expect between the flyer's middle and
        // whatever it touches.
        constexpr float kReach = 19;
        const auto blocks = [&](Vec2 gap) {
            return std::abs(gap.x - flyer.x) < 32 + kReach &&
                   std::abs(gap.y - flyer.y) > difficulty.gap / 2 - kReach;
        };
        return flyer.y > 40 && flyer.y < 380 && std::ranges::none_of(gaps, blocks);
    }

    bool findWay(Vec2 flyer, float velocity, int move = 0) {
        if (move == kMovesPlanned) return true;
        // Position and speed are rounded so that near-equal states count as one, which keeps the
        // search small. x can be left out, because it depends on the move number alone: 4.4 units
        // a move. A state met again has already failed.
        if (!tried.insert({move, static_cast<int>(flyer.y / 3), static_cast<int>(velocity)}).second)
            return false;
        // Keeping to the middle leaves the most room for the gate that is not yet in sight.
        const bool low = flyer.y > 260;
        return tryMove(flyer, velocity, move, low) || tryMove(flyer, velocity, move, !low);
    }

    bool tryMove(Vec2 flyer, float velocity, int move, bool flapping) {
        // A later try overwrites an earlier one, so after a success the array holds the course
        // that worked.
        flaps[move] = flapping;
        if (flapping) velocity = -300;
        for (int frame = 0; frame < kFramesPerMove; ++frame) {
            velocity += difficulty.gravity * 30 / 60;
            flyer += {2.2f, velocity / 60};
            if (!isClear(flyer)) return false;
        }
        return findWay(flyer, velocity, move + 1);
    }
};

}  // namespace

FlapDriver::FlapDriver(BuildSwitches switches, RigOptions options)
    : Driver(std::move(switches), std::move(options)) {
    EXPECT_TRUE(runUntil([this] { return !shows(Credits::promotionCaption); }));
}

std::vector<Vec2> FlapDriver::gaps() {
    const std::vector<Image*> pipes = imagesOf(FlapWorld::all[settings().bgwld - 1].pipe());
    std::vector<Vec2> found;
    for (std::size_t upper = 0; upper + 1 < pipes.size(); upper += 2) {
        found.push_back(mix(pipes[upper]->toScreen(), pipes[upper + 1]->toScreen(), 0.5f));
    }
    std::ranges::sort(found, {}, &Vec2::x);
    return found;
}

void FlapDriver::flyTo(int score) {
    if (!settings().playing) {
        plan_.clear();
        flap();
    }
    ASSERT_TRUE(settings().playing);
    while (flight().score() < score && !flight().flyer().isDead()) {
        if (plan_.size() % kFramesBetweenPlans == 0) replan();
        const bool flapping = plan_.front();
        plan_.pop_front();
        flapping ? flap() : step();
    }
}

void FlapDriver::replan() {
    Pilot pilot{gaps(), flap::kDifficulties[settings().gpdfc - 1]};
    // If no way is found, the old plan goes on while it lasts. With an empty queue even a failed
    // search is taken, because flyTo needs a front element. The flyer stays at x = 100 on the
    // screen while the gates come towards it.
    if (!pilot.findWay({100, flyer().y}, flight().flyer().velocity().y) && !plan_.empty()) return;
    plan_.assign(kMovesPlanned * kFramesPerMove, false);
    for (int move = 0; move < kMovesPlanned; ++move) plan_[move * kFramesPerMove] = pilot.flaps[move];
}

void FlapDriver::crash() {
    if (!settings().playing) flap();
    ASSERT_TRUE(runUntil([this] { return shows(ThemeButton::retry); }));
}

}  // namespace tufflo::test

#pragma once

#include <optional>

#include "games/park/park_game.h"

namespace tufflo::test {

/// Plays the runner modes with a person's limits: it knows only what has been on the screen for a moment,
/// its swipes take an uncertain time, and it needs a rest between them.
class RunnerBot {
public:
    enum class Spurs { never, whenCharged, always };

    struct Habits {
        Spurs spurs = Spurs::never;  ///< when it swipes right
        Millis betweenSwipes = 250ms;
        double wolfAppeal = -1000;  ///< what running into a wolf is worth to it
    };

    RunnerBot(ParkGame& game, Habits habits) : game_(game), habits_(habits) {}

    /// Plays until the game is over or the condition holds, and answers whether that came within the limit.
    bool play(
        Millis limit, const std::function<bool()>& until = [] { return false; });

private:
    void act();
    std::optional<Vec2> chooseSwipe();
    /// Where the runner will stand when a swipe that is begun now is read.
    Cell foresee();
    bool wantsToSpur();

    ParkGame& game_;
    Habits habits_;
    Random nerves_{1};
    Vec2 lastPosition_;
    Vec2 swipe_;
    int untilLift_ = 0;  ///< frames
    Millis untilRested_{};
};

}  // namespace tufflo::test

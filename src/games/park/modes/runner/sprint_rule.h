#pragma once

#include <array>

#include "games/park/modes/runner/runner_control.h"

namespace tufflo::park {

/// The numbers of the sprint. Speeds are the times of one step, so smaller is faster.
struct SprintRule {
    static constexpr int Time = 100;
    static constexpr int GoalLoops = 1;
    static constexpr std::array GoalBonus{50, 30, 15, 5};  ///< by place
    static constexpr int cdGameover = 30;                  ///< frames from the finish to the end of the game

    static constexpr int cdHitRival = 30;  ///< frames that a stun lasts at least
    static constexpr int cdHitPlayer = 15;
    static constexpr Millis RamCost = 65ms;  ///< what ramming another takes off a racer's speed

    static constexpr Millis Base = 300ms;  ///< at the start, and while stunned
    static constexpr SpeedTable Speed{.Current = Base,
                                      .Max = 80ms,
                                      .Min = 150ms,
                                      .DashAdd = -30ms,
                                      .DashMinus = 100ms,
                                      .SpeedUp = -75ms,
                                      .SlowDown = 10ms,
                                      .KnockOut = 120ms};

    /// The rivals quicken and tire by turns.
    struct SpeedNPC {
        static constexpr int ChangeFrame = 18;  ///< frames between two changes of speed
        static constexpr Millis SpeedUp = -9ms;
        static constexpr Millis SlowDown = 12ms;
        static constexpr Millis Max = 158ms;  ///< where one that has got too fast falls back to
        static constexpr Millis Min = 190ms;  ///< where one that has got too slow settles

        // A turn lasts the base, and so many times the scale by chance, in frames.
        static constexpr int CDChangeBase = 120;
        static constexpr int CDChangeRandomSpeedUp = 28;
        static constexpr int CDChangeRandomSlowDown = 8;
        static constexpr int CDChangeScale = 5;
    };
};

}  // namespace tufflo::park

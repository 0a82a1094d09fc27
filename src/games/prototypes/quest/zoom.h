#pragma once

#include <cmath>

#include "games/prototypes/quest/gait.h"

namespace tufflo::prototypes::quest {

inline constexpr double kFirstZoom = 0.6;

/// The camera's next zoom. It draws back at once as the walker speeds up, and creeps in again as he slows.
inline double easedZoom(double zoom, float velocity, const Gait& gait) {
    constexpr double kAtRest = 0.75;
    constexpr double kLessAtTopSpeed = 0.3;
    constexpr double kCreep = 0.006;
    constexpr double kSlack = 0.004;

    const double target = kAtRest - kLessAtTopSpeed * std::abs(velocity) / gait.topSpeed;
    const double gap = target - zoom;
    if (gait.fullRate() ? gap >= kCreep : gap > kCreep) return zoom + kCreep;
    return -gap > kSlack ? target : zoom;
}

}  // namespace tufflo::prototypes::quest

#pragma once

#include <chrono>

namespace tufflo {

using namespace std::chrono_literals;

/// Game time. It passes only as frames are stepped, never by the wall clock.
using Millis = std::chrono::duration<double, std::milli>;

inline constexpr int kFramesPerSecond = 60;
inline constexpr Millis kFrameTime{1000.0 / kFramesPerSecond};

/// A frame is no exact number of milliseconds, so six of them may add up to a hair less than 100.
inline constexpr Millis kTimeSlack{1e-3};

constexpr bool reached(Millis elapsed, Millis due) {
    return elapsed + kTimeSlack >= due;
}

}  // namespace tufflo

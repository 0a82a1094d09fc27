#pragma once

#include <algorithm>

#include "engine/time/millis.h"

namespace tufflo {

/// Turns the real time that passes into steps of exactly one frame, whatever the display's rate.
class FramePacer {
public:
    /// After a longer stall the game goes on from where it was, instead of racing to catch up.
    static constexpr int kMostSteps = 4;

    void pass(Millis elapsed) { owed_ = std::min(owed_ + elapsed, kFrameTime * kMostSteps); }

    /// How long there is to sleep before the next step is due.
    Millis untilDue() const { return std::max(Millis{}, kFrameTime - owed_); }

    int takeSteps() {
        const auto steps = static_cast<int>((owed_ + kTimeSlack) / kFrameTime);
        owed_ -= kFrameTime * steps;
        return steps;
    }

private:
    Millis owed_{};
};

}  // namespace tufflo

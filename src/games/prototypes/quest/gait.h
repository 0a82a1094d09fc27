#pragma once

#include "engine/time/millis.h"

namespace tufflo::prototypes::quest {

/// How the walker moves, in level units and frames.
struct Gait {
    int frameRate = kFramesPerSecond;
    /// How many sixtieths of a second a frame lasts.
    float k = 60.0f / static_cast<float>(frameRate);

    float acceleration = 0.2f * k * k;
    float friction = 0.1f * k * k;  ///< in the air too
    float gravity = 0.45f * k * k;
    float topSpeed = 10 * k;
    float runThreshold = 0.75f * topSpeed;
    float topFallSpeed = 10 * k;
    float jumpSpeed = 10 * k;

    constexpr bool fullRate() const { return k == 1; }
};

}  // namespace tufflo::prototypes::quest

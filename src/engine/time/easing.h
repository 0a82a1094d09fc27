#pragma once

#include <cmath>
#include <numbers>

namespace tufflo {

/// Turns the share of a motion's time that has passed into the share of its way. Every curve starts at 0 and
/// ends at exactly 1.
using Easing = float (*)(float);

namespace easing {

constexpr float linear(float t) {
    return t;
}

constexpr float outQuad(float t) {
    return t * (2 - t);
}

inline float outElastic(float t) {
    constexpr float kPeriod = 0.3f;
    if (t >= 1) return 1;
    return 1 - std::exp2(-10 * t) * std::cos(2 * std::numbers::pi_v<float> * t / kPeriod);
}

}  // namespace easing
}  // namespace tufflo

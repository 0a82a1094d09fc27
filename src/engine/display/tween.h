#pragma once

#include <functional>
#include <optional>

#include "engine/core/geometry.h"
#include "engine/time/easing.h"
#include "engine/time/millis.h"

namespace tufflo {

/// Where a node is to go, and how. It sets out from wherever it is once the delay has passed, and what is
/// not named stays free for others to change: `node.tween({.time = 150ms, .x = 26, .alpha = 1})`.
struct Tween {
    Millis time;
    Millis delay{};
    Easing easing = easing::linear;

    std::optional<Vec2> position;
    std::optional<float> x;
    std::optional<float> y;
    std::optional<Vec2> scale;
    std::optional<float> rotation;
    std::optional<float> alpha;

    std::function<void()> onComplete;
};

}  // namespace tufflo

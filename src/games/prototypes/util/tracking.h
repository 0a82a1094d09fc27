#pragma once

#include <span>

#include "engine/core/geometry.h"

// How several fingers move about their common centre: the sums behind a pinch.

namespace tufflo::prototypes {

/// A point, and where it lies as seen from a centre now and at the update before.
struct TrackedPoint {
    Vec2 position;
    float angle = 0;
    float distance = 0;
    float prevAngle = 0;
    float prevDistance = 0;
};

/// The origin when there are no points.
Vec2 calcAvgCentre(std::span<const TrackedPoint> points);

void updateTracking(Vec2 centre, std::span<TrackedPoint> points);

/// By how many degrees the points have turned between the last two updates.
float calcAverageRotation(std::span<const TrackedPoint> points);

/// By what factor they have moved apart. A point that lay on the centre counts as unchanged.
float calcAverageScaling(std::span<const TrackedPoint> points);

}  // namespace tufflo::prototypes

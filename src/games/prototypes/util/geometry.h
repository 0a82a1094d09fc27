#pragma once

#include "engine/core/geometry.h"

// Distances, angles and turns for the test beds. Angles are degrees, clockwise from the positive x axis.

namespace tufflo::prototypes {

inline float lengthOf(Vec2 a, Vec2 b) {
    return (b - a).length();
}

/// Rounded up.
inline int getDistanceBetween(Vec2 a, Vec2 b) {
    return static_cast<int>(std::ceil(lengthOf(a, b)));
}

/// From 0 to 360.
inline float angleOfPoint(Vec2 point) {
    const float angle = point.angle();
    return angle < 0 ? angle + 360 : angle;
}

inline float angleBetweenPoints(Vec2 a, Vec2 b) {
    return angleOfPoint(b - a);
}

/// The shorter turn from `b` to `a`, for two angles from 0 to 360.
constexpr float smallestAngleDiff(float a, float b) {
    const float turn = a - b;
    if (turn > 180) return turn - 360;
    return turn < -180 ? turn + 360 : turn;
}

inline Vec2 rotatePoint(Vec2 point, float degrees) {
    return Transform::of({}, {1, 1}, degrees)(point);
}

/// `snap` rounds the result to whole units.
inline Vec2 rotateAboutPoint(Vec2 point, Vec2 centre, float degrees, bool snap = false) {
    const Vec2 turned = centre + rotatePoint(point - centre, degrees);
    return snap ? Vec2{std::round(turned.x), std::round(turned.y)} : turned;
}

}  // namespace tufflo::prototypes

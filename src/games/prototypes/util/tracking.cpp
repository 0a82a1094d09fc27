/*
 * Works out the mean centre, turn and growth of a set of points. `updateTracking` moves the
 * current angles and distances into the previous ones, so the turn and growth mean something only
 * after two updates of the same points.
 */
#include "games/prototypes/util/tracking.h"

#include <utility>

#include "games/prototypes/util/geometry.h"

namespace tufflo::prototypes {
namespace {

template <class Value>
Value meanOf(std::span<const TrackedPoint> points, Value ofNone, const auto& measure) {
    if (points.empty()) return ofNone;
    Value sum{};
    for (const TrackedPoint& point : points) sum += measure(point);
    return sum / static_cast<float>(points.size());
}

}  // namespace

Vec2 calcAvgCentre(std::span<const TrackedPoint> points) {
    return meanOf(points, Vec2{}, [](const TrackedPoint& point) { return point.position; });
}

void updateTracking(Vec2 centre, std::span<TrackedPoint> points) {
    for (TrackedPoint& point : points) {
        point.prevAngle = std::exchange(point.angle, angleBetweenPoints(centre, point.position));
        point.prevDistance = std::exchange(point.distance, lengthOf(centre, point.position));
    }
}

float calcAverageRotation(std::span<const TrackedPoint> points) {
    // Averages the differences, not the angles, so that a point going from 350 to 10 degrees
    // counts as 20.
    return meanOf(points, 0.0f,
                  [](const TrackedPoint& point) { return smallestAngleDiff(point.angle, point.prevAngle); });
}

float calcAverageScaling(std::span<const TrackedPoint> points) {
    return meanOf(points, 1.0f, [](const TrackedPoint& point) {
        // Distances that go from 50 to 100 and from 100 to 100 give 2 and 1, so a mean of 1.5.
        return point.prevDistance > 0 ? point.distance / point.prevDistance : 1;
    });
}

}  // namespace tufflo::prototypes

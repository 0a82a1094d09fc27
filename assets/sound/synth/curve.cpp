/*
 * Wraps values that change over time in closures, so that a curve is a function from seconds to a
 * value, worked out afresh at each call. The list of points becomes such a closure through
 * `through` and `interpolate`, and the free functions build theirs from arithmetic. They capture
 * by value, so a result owns its operands and outlives them.
 */
#include "sound/synth/curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tufflo::sound {
namespace {

// Needs at least one point, sorted by time. `upper_bound` finds the first point strictly later
// than `seconds`, so the division is never by zero: two points at the same time simply make a
// jump.
double interpolate(const std::vector<Curve::Point>& points, double seconds) {
    const auto next = std::ranges::upper_bound(points, seconds, {}, &Curve::Point::seconds);
    if (next == points.begin()) return points.front().value;
    if (next == points.end()) return points.back().value;
    const auto last = next - 1;
    return std::lerp(last->value, next->value, (seconds - last->seconds) / (next->seconds - last->seconds));
}

}  // namespace

Curve::Curve(double value) : valueAt_([value](double) { return value; }) {}

Curve::Curve(std::initializer_list<Point> points) : Curve(through(points)) {}

Curve::Curve(std::function<double(double)> valueAt) : valueAt_(std::move(valueAt)) {}

Curve Curve::through(std::vector<Point> points) {
    return Curve([points = std::move(points)](double time) { return interpolate(points, time); });
}

Curve operator*(const Curve& first, const Curve& second) {
    return Curve([=](double time) { return first(time) * second(time); });
}

Curve glide(double from, double to, double seconds) {
    // Equal times multiply by equal ratios: from 200 to 800 in 1 second passes 400 at 0.5. Both
    // ends must be above 0.
    return Curve([=](double time) { return from * std::pow(to / from, std::min(time / seconds, 1.0)); });
}

Curve decay(double seconds, double attack) {
    return Curve([=](double time) { return std::min(time / attack, 1.0) * std::pow(0.001, time / seconds); });
}

Curve swell(double peakAt, double seconds) {
    const Curve ramp{{0, 0}, {peakAt, 1}, {seconds, 0}};
    return Curve([=](double time) { return std::pow(std::sin(ramp(time) * kTurn / 4), 3); });
}

Curve sustain(double attack, double release, double seconds) {
    return Curve([=](double time) {
        // The smaller ramp wins, so overlapping ramps peak below 1; the clamp holds the level at 0
        // after `seconds`.
        return std::clamp(std::min(time / attack, (seconds - time) / release), 0.0, 1.0);
    });
}

Curve wobble(double rate, const Curve& depth) {
    return Curve([=](double time) { return 1 + depth(time) * std::sin(kTurn * rate * time); });
}

}  // namespace tufflo::sound

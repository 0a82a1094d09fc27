#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Points, boxes and transforms. Lengths are in the units of a plain sheet, y grows downwards, and angles are
// degrees, clockwise from the right.

namespace tufflo::art {

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    constexpr Point operator/(double divisor) const { return {x / divisor, y / divisor}; }

    double length() const { return std::hypot(x, y); }
    double angle() const { return std::atan2(y, x) / radians(1); }
};

/// The point that lies `distance` from the origin in the direction `degrees`.
inline Point polar(double distance, double degrees) {
    return {distance * std::cos(radians(degrees)), distance * std::sin(radians(degrees))};
}

constexpr Point mix(Point from, Point to, double share) {
    return from + (to - from) * share;
}

/// A sine that goes round once as `phase` goes from 0 to 1: the swing of a leg, the bob of a head.
inline double swing(double phase) {
    return std::sin(radians(360 * phase));
}

struct Box {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    static constexpr Box around(Point centre, double width, double height) {
        return {centre.x - width / 2, centre.y - height / 2, width, height};
    }

    constexpr double right() const { return left + width; }
    constexpr double bottom() const { return top + height; }
    constexpr Point centre() const { return at(0.5, 0.5); }
    /// The point that lies the given shares of the way across and down.
    constexpr Point at(double across, double down) const {
        return {left + width * across, top + height * down};
    }
    constexpr Box inset(double margin) const { return inset(margin, margin); }
    constexpr Box inset(double x, double y) const {
        return {left + x, top + y, width - 2 * x, height - 2 * y};
    }
};

/// An affine map, given by where it takes the two unit steps and the origin.
struct Transform {
    Point across{1, 0};
    Point down{0, 1};
    Point origin{};

    static constexpr Transform move(Point by) { return {.origin = by}; }
    static constexpr Transform scale(double x, double y) { return {{x, 0}, {0, y}}; }
    static Transform rotate(double degrees, Point pivot) {
        return move(pivot) * Transform{polar(1, degrees), polar(1, degrees + 90)} * move(-pivot);
    }

    constexpr Point operator()(Point point) const { return origin + across * point.x + down * point.y; }
    /// `first`, and then this.
    constexpr Transform operator*(const Transform& first) const {
        const Transform turn{across, down};
        return {turn(first.across), turn(first.down), (*this)(first.origin)};
    }
    constexpr bool mirrors() const { return across.x * down.y < across.y * down.x; }
};

}  // namespace tufflo::art

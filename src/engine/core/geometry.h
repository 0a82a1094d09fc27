#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

// Plane geometry as the screen has it: y grows downward, and angles are degrees, clockwise.

namespace tufflo {

constexpr float toRadians(float degrees) {
    return degrees * (std::numbers::pi_v<float> / 180);
}
constexpr float toDegrees(float radians) {
    return radians * (180 / std::numbers::pi_v<float>);
}

/// A point, an offset or a size.
struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    /// Takes any numbers, since layouts mix whole units and fractions freely.
    template <class X, class Y>
    constexpr Vec2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

    /// The unit vector at an angle: 0 points right, 90 down.
    static Vec2 towards(float degrees) {
        return {std::cos(toRadians(degrees)), std::sin(toRadians(degrees))};
    }

    float length() const { return std::sqrt(x * x + y * y); }
    float angle() const { return toDegrees(std::atan2(y, x)); }

    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

constexpr float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

/// Exactly `from` at 0 and exactly `to` at 1.
template <class T>
constexpr T mix(T from, T to, float share) {
    return from * (1 - share) + to * share;
}

/// A rectangle along the axes.
struct Rect {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    static constexpr Rect at(Vec2 topLeft, Vec2 size) {
        return {topLeft.x, topLeft.y, topLeft.x + size.x, topLeft.y + size.y};
    }
    static constexpr Rect around(Vec2 centre, Vec2 size) { return at(centre - size / 2, size); }

    constexpr float width() const { return right - left; }
    constexpr float height() const { return bottom - top; }
    constexpr Vec2 size() const { return {width(), height()}; }
    constexpr Vec2 topLeft() const { return {left, top}; }
    constexpr Vec2 bottomRight() const { return {right, bottom}; }
    constexpr Vec2 centre() const { return topLeft() + size() / 2; }
    constexpr bool empty() const { return right <= left || bottom <= top; }

    /// The edges count as inside.
    constexpr bool contains(Vec2 point) const {
        return point.x >= left && point.x <= right && point.y >= top && point.y <= bottom;
    }
    constexpr bool overlaps(const Rect& other) const { return !intersected(other).empty(); }

    constexpr Rect moved(Vec2 offset) const { return at(topLeft() + offset, size()); }
    constexpr Rect grown(float by) const { return {left - by, top - by, right + by, bottom + by}; }
    constexpr Rect intersected(const Rect& other) const {
        return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
                std::min(bottom, other.bottom)};
    }
    constexpr Rect including(Vec2 point) const {
        return {std::min(left, point.x), std::min(top, point.y), std::max(right, point.x),
                std::max(bottom, point.y)};
    }
    /// An empty rectangle adds nothing to the other.
    constexpr Rect united(const Rect& other) const {
        if (other.empty()) return *this;
        return empty() ? other : including(other.topLeft()).including(other.bottomRight());
    }

    constexpr bool operator==(const Rect&) const = default;
};

/// An affine map: where the two axes and the origin of one space lie in another.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns, then moves.
    static Transform of(Vec2 position, Vec2 scale = {1, 1}, float degrees = 0) {
        const Vec2 turn = degrees == 0 ? Vec2{1, 0} : Vec2::towards(degrees);
        return {turn * scale.x, Vec2{-turn.y, turn.x} * scale.y, position};
    }

    constexpr Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }

    /// The rectangle along the axes that holds the mapped one.
    constexpr Rect operator()(const Rect& rect) const {
        const Transform& map = *this;
        return Rect::at(map(rect.topLeft()), {})
            .including(map(Vec2{rect.right, rect.top}))
            .including(map(Vec2{rect.left, rect.bottom}))
            .including(map(rect.bottomRight()));
    }

    /// Applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const {
        const Transform linear{xAxis, yAxis, {}};
        return {linear(inner.xAxis), linear(inner.yAxis), (*this)(inner.origin)};
    }

    constexpr bool invertible() const { return cross(xAxis, yAxis) != 0; }
    constexpr bool upright() const { return xAxis.y == 0 && yAxis.x == 0; }

    constexpr Transform inverse() const {
        const float area = cross(xAxis, yAxis);
        const Transform linear{Vec2{yAxis.y, -xAxis.y} / area, Vec2{-yAxis.x, xAxis.x} / area, {}};
        return {linear.xAxis, linear.yAxis, -linear(origin)};
    }
};

}  // namespace tufflo

/*
 * Builds contours from cubic curves and combines them into areas and lines. Lines, quadratic
 * curves and arcs are all stored as cubics, so a contour is one start point followed by groups of
 * three. Whatever must measure a contour (its direction, bounds or thickness) works on the points
 * from flattened(). The constructor settles which way the areas run, and the later operations keep
 * that direction or restore it with reverse().
 */
#include "art/toolkit/shape.h"

#include <utility>

#include "art/toolkit/shapes.h"

namespace tufflo::art {

namespace {

/// Positive where the contour runs clockwise.
double signedArea(const Contour& contour) {
    // The shoelace formula: (0,0), (1,0), (1,1), (0,1) gives +1, which is clockwise where y points
    // down.
    const Points points = contour.flattened();
    double area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point next = points[(i + 1) % points.size()];
        area += points[i].x * next.y - next.x * points[i].y;
    }
    return area / 2;
}

}  // namespace

// On an empty contour this only sets the start. Otherwise the controls lie at one and two thirds
// of the way: from (0,0) to (9,0) they are at x = 3 and x = 6.
Contour& Contour::lineTo(Point end) {
    if (!points.empty())
        return curveTo(mix(points.back(), end, 1.0 / 3), mix(points.back(), end, 2.0 / 3), end);
    points.push_back(end);
    return *this;
}

// Raises a quadratic curve to the cubic that is exactly the same. The contour must already have a
// start.
Contour& Contour::curveTo(Point control, Point end) {
    return curveTo(mix(points.back(), control, 2.0 / 3), mix(end, control, 2.0 / 3), end);
}

Contour& Contour::curveTo(Point firstControl, Point secondControl, Point end) {
    points.insert(points.end(), {firstControl, secondControl, end});
    return *this;
}

Contour& Contour::arcAround(Point centre, double radius, double fromDegrees, double toDegrees) {
    const Point start = centre + polar(radius, fromDegrees);
    if (points.empty() || (points.back() - start).length() > 1e-9) lineTo(start);

    // One cubic follows a circle closely only over a short arc, so a piece spans at most 90
    // degrees: 100 degrees make two pieces of 50. At least one piece avoids a division by zero.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(toDegrees - fromDegrees) / 90)));
    const double step = (toDegrees - fromDegrees) / pieces;
    // For 90 degrees this is about 0.552 of the radius. It turns negative with a backward sweep,
    // which points the controls the other way.
    const double handle = radius * 4 / 3 * std::tan(radians(step) / 4);
    for (int piece = 0; piece < pieces; ++piece) {
        const double from = fromDegrees + step * piece;
        const Point end = centre + polar(radius, from + step);
        curveTo(points.back() + polar(handle, from + 90), end - polar(handle, from + step + 90), end);
    }
    return *this;
}

Points Contour::flattened() const {
    if (points.empty()) return {};
    Points flat{points.front()};
    for (std::size_t i = 0; i + 3 < points.size(); i += 3) {
        const Point a = points[i], b = points[i + 1], c = points[i + 2], d = points[i + 3];
        // This is zero for a straight line, which then takes a single step; a bend of 4 takes 9.
        const double bend = (a - b * 2 + c).length() + (b - c * 2 + d).length();
        const int steps = 1 + static_cast<int>(4 * std::sqrt(bend));
        for (int step = 1; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const Point middle = mix(b, c, t);
            flat.push_back(mix(mix(mix(a, b, t), middle, t), mix(middle, mix(c, d, t), t), t));
        }
    }
    return flat;
}

Shape::Shape(std::vector<Contour> contours) : contours_(std::move(contours)) {
    double area = 0;
    for (const Contour& contour : contours_) area += contour.closed ? signedArea(contour) : 0;
    // Turning everything keeps holes opposed to their area: -100 with a hole of +20 becomes +100
    // and -20.
    if (area < 0) reverse();
}

Shape& Shape::operator+=(const Shape& other) {
    contours_.insert(contours_.end(), other.contours_.begin(), other.contours_.end());
    return *this;
}

Shape Shape::without(const Shape& hole) const {
    Shape reversed = hole;
    reversed.reverse();
    // The hole is appended still reversed, so inside it the windings 1 and -1 cancel. Where two
    // parts overlap, 2 - 1 would leave it filled.
    return *this + reversed;
}

Shape Shape::transformed(const Transform& transform) const {
    Shape result = warped(transform);
    // Mirroring flips the direction of each contour, so the areas have to be turned clockwise
    // again.
    if (transform.mirrors()) result.reverse();
    return result;
}

Shape Shape::fitted(const Box& box) const {
    const Box own = bounds();
    // The smaller factor keeps the proportions: 20 by 10 in a box of 100 by 100 grows five times,
    // to 100 by 50.
    const double factor = std::min(box.width / own.width, box.height / own.height);
    return moved(-own.centre()).scaled(factor).moved(box.centre());
}

Shape Shape::warped(const std::function<Point(Point)>& warp) const {
    Shape result = *this;
    for (Contour& contour : result.contours_) {
        for (Point& point : contour.points) point = warp(point);
    }
    return result;
}

// Covers each flattened piece with a capsule, whose round ends fill the joints. The width follows
// the distance travelled and not the point count: from 10 to 4, it is 7 halfway along.
Shape Shape::thickened(double startWidth, double endWidth) const {
    Shape result;
    for (const Contour& contour : contours_) {
        Points path = contour.flattened();
        if (contour.closed) path.push_back(path.front());

        std::vector<double> travelled{0};
        for (std::size_t i = 1; i < path.size(); ++i) {
            travelled.push_back(travelled.back() + (path[i] - path[i - 1]).length());
        }
        const auto widthAt = [&](std::size_t i) {
            return std::lerp(startWidth, endWidth, travelled[i] / std::max(travelled.back(), 1e-9));
        };
        for (std::size_t i = 1; i < path.size(); ++i) {
            result += capsule(path[i - 1], path[i], widthAt(i - 1), widthAt(i));
        }
    }
    return result;
}

Box Shape::bounds() const {
    Point low{HUGE_VAL, HUGE_VAL};
    Point high = -low;
    for (const Contour& contour : contours_) {
        // Control points may lie outside their curve, so only points on the curve count.
        for (const Point point : contour.flattened()) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return low.x <= high.x ? Box{low.x, low.y, high.x - low.x, high.y - low.y} : Box{};
}

void Shape::reverse() {
    for (Contour& contour : contours_) {
        // An open line keeps its direction, since thickened() tapers it from its start.
        if (contour.closed) std::ranges::reverse(contour.points);
    }
}

}  // namespace tufflo::art

/*
 * Draws filled shapes as triangles with softened edges. A polygon's outline is cleaned, turned
 * clockwise and cut into triangles once, when it is made. Painting sends those triangles and adds
 * bands along the outline for the stroke and the fading edges. Circles and rounded rectangles are
 * polygons whose outline is worked out from a size and a radius.
 */
#include "engine/display/shapes.h"

#include <algorithm>

#include "engine/render/painter.h"

namespace tufflo {
namespace {

using Outline = std::vector<Vec2>;

Vec2 around(const Outline& outline, std::size_t index) {
    return outline[index % outline.size()];
}

/// Without repeated points, and clockwise.
Outline tidied(Outline outline) {
    // A repeated point would give a side of length 0, by which mitre() would divide.
    const auto together = [](Vec2 a, Vec2 b) { return (a - b).length() < 1e-3f; };
    outline.erase(std::unique(outline.begin(), outline.end(), together), outline.end());
    if (outline.size() > 1 && together(outline.front(), outline.back())) outline.pop_back();

    // The sum is twice the signed area. With y pointing down it is positive for a clockwise
    // outline: the square (0,0), (1,0), (1,1), (0,1) gives 2.
    float area = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) area += cross(outline[i], around(outline, i + 1));
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

// The corner at b must not turn inward, and no point may lie strictly within the triangle. Its own
// corners each score 0 in one of the tests, so they do not count.
bool startsEar(const Outline& outline, std::size_t index) {
    const Vec2 a = outline[index];
    const Vec2 b = around(outline, index + 1);
    const Vec2 c = around(outline, index + 2);
    const auto inside = [&](Vec2 p) {
        return cross(b - a, p - a) > 0 && cross(c - b, p - b) > 0 && cross(a - c, p - c) > 0;
    };
    return cross(b - a, c - b) >= 0 && std::ranges::none_of(outline, inside);
}

/// Clips one ear after another.
std::vector<Vec2> triangulate(Outline outline) {
    std::vector<Vec2> triangles;
    for (std::size_t i = 0; outline.size() >= 3 && i < outline.size();) {
        if (!startsEar(outline, i)) {
            ++i;
            continue;
        }
        triangles.insert(triangles.end(), {outline[i], around(outline, i + 1), around(outline, i + 2)});
        // Taking the ear's tip away may turn a neighbour into an ear, so the search starts over.
        // It ends below three points or when a whole pass finds no ear.
        outline.erase(outline.begin() + (i + 1) % outline.size());
        i = 0;
    }
    return triangles;
}

/// The offset of a corner that moves both of its sides outward by 1.
Vec2 mitre(const Outline& outline, std::size_t index) {
    constexpr float kSharpestTurn = 0.25f;
    const auto normal = [&](std::size_t from) {
        const Vec2 side = around(outline, from + 1) - around(outline, from);
        return Vec2{side.y, -side.x} / side.length();
    };
    // A right angle with the normals {-1, 0} and {0, -1} has a sum of squared length 2, so the
    // offset is {-1, -1}. The lower limit on the divisor keeps a spike's offset from growing past
    // 4.
    const Vec2 sum = normal(index + outline.size() - 1) + normal(index);
    return sum * (2 / std::max(sum.x * sum.x + sum.y * sum.y, kSharpestTurn));
}

struct Contour {
    float offset;
    Color color;
};

/// The band between two contours of an outline.
void fillBand(Painter& painter, const Outline& outline, const Transform& transform, Contour inner,
              Contour outer) {
    for (std::size_t side = 0; side < outline.size(); ++side) {
        for (const auto& [end, contour] :
             {std::pair{0, inner}, {0, outer}, {1, outer}, {0, inner}, {1, outer}, {1, inner}}) {
            const Vec2 point = around(outline, side + end) + mitre(outline, side + end) * contour.offset;
            painter.addCorner(transform(point), contour.color);
        }
    }
}

// The radius must not exceed half the shorter side, or the arcs would overlap. At exactly half, as
// in a circle, neighbouring arcs meet in the same point and tidied() drops the repeats: 52 points
// become 48.
Outline roundedOutline(Vec2 size, float radius) {
    constexpr int kStepsPerCorner = 12;
    const Vec2 reach = size / 2 - Vec2{radius, radius};
    Outline outline;
    float angle = 0;
    for (const Vec2 side : {Vec2{1, 1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, -1}}) {
        for (int step = 0; step <= kStepsPerCorner; ++step) {
            outline.push_back(side * reach + Vec2::towards(angle + 90.0f * step / kStepsPerCorner) * radius);
        }
        angle += 90;
    }
    return outline;
}

}  // namespace

void Rectangle::paint(Painter& painter, const Placement& placement) const {
    painter.fill(bounds(), placement.tinted(fill));
}

// points_ is declared before triangles_ and so is ready when triangulate reads it.
Polygon::Polygon(Stage& stage, std::vector<Vec2> points, Color fill)
    : Node(stage), fill(fill), points_(tidied(std::move(points))), triangles_(triangulate(points_)) {}

Rect Polygon::bounds() const {
    if (points_.empty()) return {};
    Rect all = Rect::at(points_.front(), {});
    for (const Vec2 point : points_) all = all.including(point);
    return all.grown(strokeWidth / 2);
}

void Polygon::paint(Painter& painter, const Placement& placement) const {
    const Transform& transform = placement.transform;
    if (points_.size() < 3 || !transform.invertible()) return;

    // An edge is smoothed by fading out over one pixel.
    const float pixel = 1 / transform.xAxis.length();
    // Offsets apply before the transform, so at a scale of 2 one pixel is 0.5 here. Direction 1
    // fades outward, -1 inward.
    const auto soften = [&](float offset, float direction, Color color) {
        fillBand(painter, points_, transform, {offset, color},
                 {offset + direction * pixel, color.withAlpha(0)});
    };

    const Color inside = placement.tint * fill;
    for (const Vec2 point : triangles_) painter.addCorner(transform(point), inside);
    if (strokeWidth <= 0) return soften(0, 1, inside);

    const Color rim = placement.tint * stroke;
    // The fades supply the last pixel of width: a stroke of 3 at one pixel per unit is solid from
    // -1 to 1 and fades out by -2 and 2.
    const float half = std::max(0.0f, strokeWidth - pixel) / 2;
    fillBand(painter, points_, transform, {-half, rim}, {half, rim});
    soften(half, 1, rim);
    soften(-half, -1, rim);
}

Circle::Circle(Stage& stage, float radius, Color fill)
    : Polygon(stage, roundedOutline(Vec2{radius, radius} * 2, radius), fill) {}

RoundedRectangle::RoundedRectangle(Stage& stage, Vec2 size, float cornerRadius, Color fill)
    : Polygon(stage, roundedOutline(size, cornerRadius), fill) {}

}  // namespace tufflo

#pragma once

#include <functional>
#include <vector>

#include "art/toolkit/geometry.h"

namespace tufflo::art {

using Points = std::vector<Point>;

/// One run of cubic curves: a start, then two control points and an end for each curve.
struct Contour {
    Points points;
    bool closed = false;

    Contour& lineTo(Point end);
    Contour& curveTo(Point control, Point end);
    Contour& curveTo(Point firstControl, Point secondControl, Point end);
    /// Goes along a circle, after a line to the start of the arc if it is not there yet.
    Contour& arcAround(Point centre, double radius, double fromDegrees, double toDegrees);

    /// Points along the curves, close enough together to be joined by lines.
    Points flattened() const;
};

/// An area or a line, as a value: shapes.h makes them, `+` unites them and a Canvas paints them.
class Shape {
public:
    Shape() = default;
    /// Contours that run against the main one are its holes.
    explicit Shape(std::vector<Contour> contours);

    /// The union. It is filled, shaded and outlined as one thing.
    Shape operator+(const Shape& other) const { return Shape(*this) += other; }
    Shape& operator+=(const Shape& other);
    /// Cuts out a hole that lies wholly inside one part. For any other cut there is `Canvas::outside`.
    Shape without(const Shape& hole) const;

    Shape transformed(const Transform& transform) const;
    Shape moved(Point by) const { return transformed(Transform::move(by)); }
    Shape rotated(double degrees, Point pivot = {}) const {
        return transformed(Transform::rotate(degrees, pivot));
    }
    Shape scaled(double factor) const { return scaled(factor, factor); }
    Shape scaled(double x, double y) const { return transformed(Transform::scale(x, y)); }
    /// Left for right, about x = 0.
    Shape mirrored() const { return scaled(-1, 1); }
    /// United with its mirror image: both ears from one.
    Shape paired() const { return *this + mirrored(); }
    /// Centred in the box, and as large as fits there.
    Shape fitted(const Box& box) const;
    /// Bent by moving every control point; `warp` must not mirror.
    Shape warped(const std::function<Point(Point)>& warp) const;
    /// The area that a round pen covers along the contours: a tail or a rope, ready to be painted.
    Shape thickened(double width) const { return thickened(width, width); }
    Shape thickened(double startWidth, double endWidth) const;

    Box bounds() const;
    const std::vector<Contour>& contours() const { return contours_; }

private:
    void reverse();

    /// Areas all run clockwise, so that under the nonzero rule overlapping ones add up and never cancel.
    std::vector<Contour> contours_;
};

}  // namespace tufflo::art

#pragma once

#include <string_view>

#include "art/toolkit/shape.h"

// The shapes that everything is put together from.

namespace tufflo::art {

Shape circle(Point centre, double radius);
Shape ellipse(Point centre, double radiusX, double radiusY, double tiltDegrees = 0);
Shape box(const Box& area, double cornerRadius = 0);
/// `rounding` is how far from each corner its curve begins.
Shape polygon(const Points& corners, double rounding = 0);
/// A smooth closed curve through the points.
Shape blob(const Points& points);
/// A limb with round ends.
Shape capsule(Point from, Point to, double width);
Shape capsule(Point from, Point to, double startWidth, double endWidth);
/// Pointed at both ends: a leaf, a petal, an ear. `bend` moves its middle to the side.
Shape leaf(Point from, Point to, double width, double bend = 0);
/// One point is straight up.
Shape star(Point centre, double outerRadius, double innerRadius, int points = 5, double rounding = 0);
/// An oval of round lobes that just fills the given radii: wool, a bush, smoke. `seed` varies the lobes.
Shape puff(Point centre, double radiusX, double radiusY, int lobes = 9, int seed = 0);
Shape ring(Point centre, double outerRadius, double innerRadius);
Shape wedge(Point centre, double radius, double fromDegrees, double toDegrees);
Shape heart(Point centre, double width);

// Open lines, to be stroked or thickened.

Shape line(const Points& points);
/// A smooth line through the points.
Shape curve(const Points& points);
Shape arc(Point centre, double radius, double fromDegrees, double toDegrees);

/// The `d` of an SVG path, with the commands M L H V C S Q T Z in either case. End an area with Z.
Shape path(std::string_view data);

}  // namespace tufflo::art

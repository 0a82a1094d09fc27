/*
 * Makes the basic shapes out of arcs, splines, polygons and path text. Closed outlines go through
 * the Shape constructor, which turns them clockwise, so a function here may trace its outline in
 * either direction. Compound shapes such as puff and ring then combine finished shapes with `+=`
 * and without(). Open lines keep the order of their points, which matters when they are thickened
 * with a taper.
 */
#include "art/toolkit/shapes.h"

#include <utility>

#include "art/toolkit/random.h"

namespace tufflo::art {

namespace {

Shape closed(Contour contour) {
    contour.closed = true;
    return Shape({std::move(contour)});
}

/// A Catmull-Rom spline.
Contour spline(const Points& points, bool loops) {
    const int count = static_cast<int>(points.size());
    // A loop wraps around to the other end, while an open line repeats its end points as the
    // missing neighbours. There must be at least one point.
    const auto at = [&](int i) { return points[loops ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
    Contour contour{{at(0)}, loops};
    for (int i = 0; i < (loops ? count : count - 1); ++i) {
        // Each control lies a sixth of the distance between the neighbours away: for (0,0), (6,0),
        // (12,6) the first control after (6,0) is (8,1).
        contour.curveTo(at(i) + (at(i + 1) - at(i - 1)) / 6, at(i + 1) - (at(i + 2) - at(i)) / 6, at(i + 1));
    }
    return contour;
}

}  // namespace

Shape circle(Point centre, double radius) {
    return closed(Contour().arcAround(centre, radius, 0, 360));
}

Shape ellipse(Point centre, double radiusX, double radiusY, double tiltDegrees) {
    // Scaling and tilting work about the origin, so the move to the centre comes last.
    return circle({}, 1).scaled(radiusX, radiusY).rotated(tiltDegrees).moved(centre);
}

Shape box(const Box& area, double cornerRadius) {
    // The cap keeps opposite corners from overlapping: a box of 100 by 20 with a radius of 30 gets
    // 10.
    const double radius = std::min({cornerRadius, area.width / 2, area.height / 2});
    const Box inner = area.inset(radius);
    return closed(Contour()
                      .arcAround(inner.at(1, 1), radius, 0, 90)
                      .arcAround(inner.at(0, 1), radius, 90, 180)
                      .arcAround(inner.at(0, 0), radius, 180, 270)
                      .arcAround(inner.at(1, 0), radius, 270, 360));
}

Shape polygon(const Points& corners, double rounding) {
    Contour contour;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = corners[i];
        const auto towards = [&](Point other) {
            // A share of at most one half lets the curves of two neighbouring corners meet in the
            // middle of their edge but not cross. The tiny lower limit covers corners that
            // coincide.
            return mix(corner, other, std::min(0.5, rounding / std::max((other - corner).length(), 1e-9)));
        };
        contour.lineTo(towards(corners[(i + count - 1) % count]));
        if (rounding > 0) contour.curveTo(corner, towards(corners[(i + 1) % count]));
    }
    return closed(contour);
}

Shape blob(const Points& points) {
    return Shape({spline(points, true)});
}

Shape capsule(Point from, Point to, double width) {
    return capsule(from, to, width, width);
}

Shape capsule(Point from, Point to, double startWidth, double endWidth) {
    const double length = (to - from).length();
    const double narrowing = (startWidth - endWidth) / 2;
    // Here one end circle contains the other and there are no common tangents, so the larger
    // circle is the whole shape. Widths 10 and 4 at a distance of 2 give a circle of radius 5.
    if (length <= std::abs(narrowing))
        return circle(narrowing > 0 ? from : to, std::max(startWidth, endWidth) / 2);

    const double heading = (to - from).angle();
    // The angle from the heading to where the straight sides touch. It is 90 degrees for equal
    // widths, and 60 for widths 10 and 4 at a distance of 6.
    const double spread = std::acos(narrowing / length) / radians(1);
    return closed(Contour()
                      .arcAround(to, endWidth / 2, heading - spread, heading + spread)
                      .arcAround(from, startWidth / 2, heading + spread, heading + 360 - spread));
}

Shape leaf(Point from, Point to, double width, double bend) {
    // Its length is 2 because a quadratic curve goes only halfway to its control point; thus
    // `width` and `bend` come out at their true size.
    const Point side = polar(2, (to - from).angle() + 90);
    const Point belly = mix(from, to, 0.42) + side * bend;
    return closed(
        Contour{{from}}.curveTo(belly - side * width / 2, to).curveTo(belly + side * width / 2, from));
}

Shape star(Point centre, double outerRadius, double innerRadius, int points, double rounding) {
    Points corners;
    for (int i = 0; i < 2 * points; ++i) {
        // Outer and inner corners alternate, and the -90 puts the first one at the top.
        corners.push_back(centre + polar(i % 2 == 0 ? outerRadius : innerRadius, 180.0 * i / points - 90));
    }
    return polygon(corners, rounding);
}

Shape puff(Point centre, double radiusX, double radiusY, int lobes, int seed) {
    Random random(seed);
    // More lobes are smaller: 9 lobes in radii of 100 get about 32. The second limit keeps a few
    // lobes from growing too large, so a single one gets 70 instead of 84.
    const double lobeRadius =
        std::min((radiusX + radiusY) * 2.1 / (lobes + 4), 0.7 * std::min(radiusX, radiusY));
    const double start = random.between(0, 360);
    Shape result = ellipse(centre, radiusX - lobeRadius * 0.6, radiusY - lobeRadius * 0.6);
    for (int i = 0; i < lobes; ++i) {
        const Point heading = polar(1, start + 360.0 * i / lobes);
        // The centre is pulled in by the full lobe radius, so that no lobe reaches past the given
        // radii.
        const Point place{heading.x * (radiusX - lobeRadius), heading.y * (radiusY - lobeRadius)};
        result += circle(centre + place, lobeRadius * random.between(0.88, 1));
    }
    return result;
}

Shape ring(Point centre, double outerRadius, double innerRadius) {
    return circle(centre, outerRadius).without(circle(centre, innerRadius));
}

Shape wedge(Point centre, double radius, double fromDegrees, double toDegrees) {
    // Starting at the centre makes arcAround add the first straight side; closing adds the second.
    return closed(Contour{{centre}}.arcAround(centre, radius, fromDegrees, toDegrees));
}

Shape heart(Point centre, double width) {
    return path("M0 9C-3 7-10 3-10-3C-10-10-2-11 0-5C2-11 10-10 10-3C10 3 3 7 0 9Z")
        .scaled(width / 20)
        .moved(centre);
}

Shape line(const Points& points) {
    Contour contour;
    for (const Point point : points) contour.lineTo(point);
    return Shape({contour});
}

Shape curve(const Points& points) {
    return Shape({spline(points, false)});
}

Shape arc(Point centre, double radius, double fromDegrees, double toDegrees) {
    return Shape({Contour().arcAround(centre, radius, fromDegrees, toDegrees)});
}

}  // namespace tufflo::art

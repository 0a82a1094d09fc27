#pragma once

#include <vector>

#include "art/toolkit/color.h"
#include "art/toolkit/geometry.h"

namespace tufflo::art {

struct GradientStop {
    double share;
    Color color;
};

/// What an area or a line is coloured with: a Color converts to it, and the functions below make gradients.
struct Fill {
    enum class Kind { flat, linear, radial };

    Kind kind = Kind::flat;
    std::vector<GradientStop> stops;
    Point from;  ///< Where a gradient starts: the centre of a radial one.
    Point to;    ///< Where it ends: any point on the rim of a radial one.

    Fill(Color color) : stops{{0, color}} {}
    Fill(Kind kind, Point from, Point to, std::vector<GradientStop> stops)
        : kind(kind), stops(std::move(stops)), from(from), to(to) {}
};

inline Fill linear(Point from, Point to, std::vector<GradientStop> stops) {
    return {Fill::Kind::linear, from, to, std::move(stops)};
}

inline Fill vertical(double top, Color topColor, double bottom, Color bottomColor) {
    return linear({0, top}, {0, bottom}, {{0, topColor}, {1, bottomColor}});
}

inline Fill radial(Point centre, double radius, std::vector<GradientStop> stops) {
    return {Fill::Kind::radial, centre, centre + Point{radius, 0}, std::move(stops)};
}

inline Fill radial(Point centre, double radius, Color inner, Color outer) {
    return radial(centre, radius, {{0, inner}, {1, outer}});
}

}  // namespace tufflo::art

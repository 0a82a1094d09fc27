/*
 * Paints soil details for ground seen from the side. Turf is a band along the surface with a row
 * of lobes beneath it, which fringe builds as one shape. Callers clip the canvas to the ground
 * first, since the band is stroked on both sides of the line.
 */
#include "art/prototypes/earth.h"

namespace tufflo::art {

namespace {

constexpr double kTurfDepth = 13;
constexpr double kLobeGap = 16;

/// Round lobes under the line, evenly spaced, with one at either end.
Shape fringe(const Points& surface) {
    double length = 0;
    for (std::size_t i = 1; i < surface.size(); ++i) length += (surface[i] - surface[i - 1]).length();
    // Stretches the gap so that a whole number fits: a length of 100 gives 6 gaps of 16.67.
    const double gap = length / std::round(length / kLobeGap);

    Shape lobes;
    double along = 0;
    for (std::size_t i = 1; i < surface.size(); ++i) {
        const Point step = surface[i] - surface[i - 1];
        // The small allowance keeps rounding from losing the lobe at the end.
        for (; along < step.length() + 0.01; along += gap)
            lobes +=
                circle(surface[i - 1] + polar(along, step.angle()) + polar(kTurfDepth, step.angle() + 90),
                       kLobeGap * 0.55);
        // Carries the remainder over the corner: with a gap of 16, a step of 40 has lobes at 0, 16
        // and 32, and the next step starts at 8.
        along -= step.length();
    }
    return lobes;
}

}  // namespace

void drawPebbles(const Canvas& canvas, const Box& area, int count, int seed) {
    Random random(seed);
    for (int i = 0; i < count; ++i) {
        // Each has a strip of its own, so that none lies on another.
        const Point spot = area.inset(9).at((i + 0.5) / count, random.between(0, 1));
        // At most 7, while the spots keep 9 from the area's sides.
        const double radius = random.between(2.5, 7);
        canvas.paint(
            ellipse(spot, radius, radius * 0.68, random.between(-20, 20)),
            i % 2 == 0 ? Tones{kSoil.light, kSoil.shade} : Tones{kSoil.shade, kSoil.shade.darker(0.15)},
            {.outline = 0, .highlight = Highlight::none});
    }
}

void drawTurf(const Canvas& ground, const Points& surface) {
    const Shape top = line(surface);
    const Shape lobes = fringe(surface);
    ground.fill(lobes.moved({0, 5}), kSoil.shade);
    ground.fill(lobes, kTurf.shade);
    ground.fill(lobes.moved({0, -3}), kTurf.base);
    // Half of the width falls above the line and is clipped away, which leaves kTurfDepth, down to
    // the lobes' centres.
    ground.stroke(top, kTurf.base, 2 * kTurfDepth);
    ground.stroke(top, kTurf.light, 9);
}

}  // namespace tufflo::art

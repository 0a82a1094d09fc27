/*
 * Builds greenery from a few shapes, with drawLeafFan made up of calls to drawLeaf.
 */
#include "art/climb/foliage.h"

namespace tufflo::art {

void drawLeaf(const Canvas& canvas, Point tip, const Tones& green, double outline) {
    const double length = tip.length();
    canvas.paint(leaf({}, tip, length * 0.5), green, {.outline = outline, .shade = length * 0.08});
    canvas.stroke(line({tip * 0.15, tip * 0.78}), green.light, length * 0.045);
}

void drawLeafFan(const Canvas& canvas, double length, const Tones& green, double outline) {
    // The outer leaves come first, so the upright one lies on top. They are also shorter: 0.82 of
    // the length at 72 degrees and 0.905 at 38.
    for (const double lean : {-72, 72, -38, 38, 0})
        drawLeaf(canvas, polar(length * (1 - std::abs(lean) / 400), lean - 90), green, outline);
}

void drawBanana(const Canvas& canvas) {
    canvas.flat(capsule({0, -1}, {0, 3}, 2.4), palette::kWood.shade, 1.2);
    canvas.paint(path("M-1.4,2 C-8,12 -2,24 12,23 L13,20.4 C4,17 1.6,11 1.4,2Z"), palette::kYellow,
                 {.outline = 1.3, .shade = 1.4});
}

}  // namespace tufflo::art

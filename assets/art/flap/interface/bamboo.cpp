/*
 * Bamboo is built from a single cane, drawn along its own x axis and turned into place, and a
 * sprig from leaves fanned about the origin. The frame lays its upright canes first, then the
 * level ones across them, and ties each corner last.
 */
#include "art/flap/interface/bamboo.h"

namespace tufflo::art::flap {

using namespace palette;

void drawCane(const Canvas& canvas, Point from, Point to, double width) {
    const double length = (to - from).length();
    const Canvas cane = canvas.at(from).rotated((to - from).angle());
    cane.paint(box({0, -width / 2, length, width}, width / 3), kBamboo, {.shade = width / 4});
    // Rounding down leaves a cane shorter than 4.5 widths without joints. One 100 long and 10 wide
    // gets 2, at 33.3 and 66.7.
    const int joints = static_cast<int>(length / (4.5 * width));
    for (int joint = 1; joint <= joints; ++joint) {
        cane.flat(box(Box::around({length * joint / (joints + 1), 0}, 2, width + 1), 1), kBamboo.light, 0.9);
    }
}

void drawBambooFrame(const Canvas& canvas, const Box& area, double caneWidth) {
    // More than half a width, so the canes visibly cross at the corners instead of just meeting.
    const double overhang = caneWidth * 0.8;
    for (const double side : {0, 1}) {
        drawCane(canvas, area.at(side, 0) - Point{0, overhang}, area.at(side, 1) + Point{0, overhang},
                 caneWidth);
    }
    for (const double side : {0, 1}) {
        drawCane(canvas, area.at(0, side) - Point{overhang, 0}, area.at(1, side) + Point{overhang, 0},
                 caneWidth);
        for (const double end : {0, 1}) {
            const Shape lashing = capsule({-0.4, -0.4}, {0.4, 0.4}, 0.3).paired().scaled(caneWidth);
            canvas.flat(lashing.moved(area.at(end, side)), kWood.base, 0.9);
        }
    }
}

void drawSprig(const Canvas& canvas, double length) {
    // The middle leaf comes last, to lie over the two shorter ones.
    for (const double angle : {-34, 34, 0}) {
        const Canvas blade = canvas.rotated(angle);
        const double reach = angle == 0 ? length : length * 0.8;
        blade.paint(leaf({}, {reach, 0}, reach * 0.4), angle == 0 ? kGreen : kLeaf);
        blade.stroke(line({{reach * 0.15, 0}, {reach * 0.75, 0}}), kLeaf.shade, 0.9);
    }
}

}  // namespace tufflo::art::flap

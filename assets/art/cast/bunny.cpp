/*
 * Draws the head from back to front: ears first, then one skull-and-jowl shape over their roots,
 * then the features. The turn is faked by sliding the face to the right and the ears to the left,
 * while the skull stays put.
 */
#include "art/cast/bunny.h"

namespace tufflo::art {

namespace {

using namespace palette;

void drawEar(const Canvas& canvas, const Tones& fur) {
    canvas.paint(blob({{0, 2}, {2.6, -7}, {0, -14}, {-2.6, -7}}), fur, {.outline = 1.2, .shade = 0.8});
    canvas.fill(ellipse({0, -7}, 1.1, 4.4), kBlush);
}

}  // namespace

void drawBunnyHead(const Canvas& canvas, const BunnyHead& head) {
    // A sweep of 14 with a spread of 12 turns the right ear by -2 degrees and the left by -26.
    for (const double side : {1, -1})
        drawEar(canvas.at({3 * side - head.turn, -5}).rotated(side * head.spread - head.sweep), head.fur);
    canvas.paint(ellipse({0, -0.6}, 7, 6.4) + ellipse({0, 1.8}, 8, 5), head.fur,
                 {.outline = 1.3, .shade = 1.1});

    const Canvas front = canvas.at({1.5 * head.turn, 0});
    drawCheeks(front.at({0, 3}), 4.7, 1.5);
    drawEyes(front, head.face.eyes, 3.1, {.radius = 1.75});
    drawMouth(front.at({0, 3.2}), head.face.mouth, 3.4);
    if (head.face.mouth == Mouth::smile) front.flat(box({-0.7, 4.2, 1.4, 1.3}, 0.3), kWhite, 0.35);
    front.fill(ellipse({0, 2}, 0.95, 0.65), kPink.shade);
}

}  // namespace tufflo::art

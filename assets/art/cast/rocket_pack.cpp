/*
 * Draws a rocket on the back of a sheep seen from the side. The pose's body transform carries
 * strap and rocket along with the sheep, and the action picks the exhaust: a flame, puffs of smoke
 * or, in sleep, nothing. The exhaust is drawn before the rocket, because the white core of the
 * flame is centred on the nozzle's end and its right half has to vanish behind the nozzle.
 */
#include "art/cast/rocket_pack.h"

#include "art/cast/sheep.h"

namespace tufflo::art {

namespace {

using namespace palette;

/// Burns to the left from the origin.
void drawFlame(const Canvas& canvas, double length, double girth) {
    // One unit long with its tip at x = -1, so `length` is the flame's reach in units.
    const Shape tongue = path(
        "M0,-0.5 C-0.2,-1.1 -0.45,-0.9 -0.72,-0.85 L-0.58,-0.42 L-1,0 L-0.6,0.4 L-0.76,0.8 "
        "C-0.45,0.9 -0.2,1.1 0,0.5Z");
    canvas.flat(tongue.scaled(length, girth), kOrange.base, 0.9, kRed.base);
    canvas.fill(tongue.scaled(length * 0.68, girth * 0.62), kYellow.base);
    canvas.fill(ellipse({}, length * 0.3, girth * 0.3), kWhite);
}

void drawSputter(const Canvas& canvas, int step) {
    canvas.paint(puff({-4, -1}, 2.6, 2.2, 5), kStone, {.outline = 0});
    // Drifts 2 units left and 2 up per step, while the first puff stays at the nozzle.
    canvas.paint(puff({-9.0 - 2 * step, -4.0 - 2 * step}, 4, 3.4, 6, step), kSilver, {.outline = 0});
}

void drawExhaust(const Canvas& nozzle, SpriteAction action, int step) {
    switch (action) {
        // Steps 0, 1, 2 give lengths 8, 12, 10 and then repeat, so the flame flickers instead of
        // growing steadily.
        case SpriteAction::walk: return drawFlame(nozzle, 8 + 2 * (step * 2 % 3), 3.6);
        case SpriteAction::hurry: return drawFlame(nozzle, 15.4 + 1.1 * step, 7.4 - step);
        case SpriteAction::hit: return drawSputter(nozzle, step);
        case SpriteAction::sleep: return;
        case SpriteAction::jump:
        case SpriteAction::fall: return drawFlame(nozzle, step == 0 ? 15 : 7, 4.6);
    }
}

void drawRocket(const Canvas& canvas) {
    const Shape fin = polygon({{-2, -3}, {-8, -9.4}, {-12.6, -9.4}, {-9.6, -2}}, 1);
    canvas.paint(fin + fin.scaled(1, -1), kRed, {.outline = 1.3});
    canvas.paint(polygon({{-9, -2.2}, {-13, -3.4}, {-13, 3.4}, {-9, 2.2}}, 0.5), kStone, {.outline = 1.2});
    const Shape hull = path("M-10,-3.6 C-2,-7.4 8,-6.4 14,0 C8,6.4 -2,7.4 -10,3.6Z");
    canvas.paint(hull, kSilver, {.outline = 1.4});
    // Clipped to the hull, the circle leaves a red nose from x = 6.6 to the tip at 14.
    canvas.inside(hull).paint(circle({16, 0}, 9.4), kRed, {.outline = 0.8});
    canvas.flat(circle({1.4, -0.3}, 2.3), kSky, 1);
    canvas.fill(circle({0.7, -1}, 0.7), kWhite);
}

}  // namespace

void drawRocketPack(const Canvas& canvas, SpriteAction action, int step) {
    const Canvas back = canvas.transformed(mountPose(action, step).body(SpriteView::side, kSheepGround));
    back.paint(path("M-9,-11 Q-10.4,-4 -8.6,2.4").thickened(3), kWood, {.outline = 1});
    back.flat(box(Box::around({-9.4, -2}, 4, 3.2), 0.8), kGold.base, 0.8);
    const Canvas rocket = back.at({-9, -15}).rotated(-7);
    drawExhaust(rocket.at({-13, 0}), action, step);
    drawRocket(rocket);
}

}  // namespace tufflo::art

/*
 * Poses the monkeys for five looping pictures and sets still props and friends beside three of
 * them. Each moving picture turns `phase` into one or two swings and feeds them to several limbs
 * at once, so that the body and its props move together. Nothing is kept between calls. What is
 * painted first lies behind, and since y grows downward, heights are negative.
 */
#include "art/cast/props.h"
#include "art/cast/scenery.h"
#include "art/common/posters/actors.h"
#include "art/common/posters/vignettes.h"

namespace tufflo::art::vignette {

namespace {

using namespace palette;
using namespace scenery;

constexpr MonkeyRole kZorbi = MonkeyRole::melonThrower;
constexpr Face kEager{Eyes::open, Mouth::grin};

// The stem stands on the origin, so scaling a toadstool leaves its foot in place. The cap sits 3
// units below the stem's top to hide the joint.
void drawToadstool(const Canvas& canvas, double height) {
    canvas.paint(box({-4, -height, 8, height}, 3), {kCream, kSand.base}, {.outline = 1.3});
    const Canvas top = canvas.at({0, 3 - height});
    const Shape cap = path("M-15,-1 C-14,-12 14,-12 15,-1 Q0,3 -15,-1 Z");
    top.paint(cap, kRed, {.outline = 1.3});
    top.inside(cap).fill(ellipse({8, -4}, 2.6, 1.8).paired() + ellipse({0, -7.5}, 3, 1.8), kCream);
}

void drawBanana(const Canvas& canvas) {
    canvas.paint(path("M-7,-5 Q-1,2 7,-3 Q6,6 -2,5 Q-8,3 -7,-5 Z") + capsule({-6.6, -3}, {-7, -7}, 2),
                 kYellow, {.outline = 1.1});
}

// The wing turns about its root at {5, 7}. The other wing is the same drawing on a mirrored
// canvas, so both beat in step.
void drawWing(const Canvas& canvas, double beat) {
    const Canvas wing = canvas.at({5, 7}).rotated(-16 * beat);
    wing.paint(leaf({}, {27, -16}, 11, -2) + leaf({}, {27, -5}, 9, -1) + leaf({}, {22, 4}, 8), kWool,
               {.outline = 1.4, .shade = 1.6});
}

}  // namespace

void hopper(const Canvas& canvas, double phase) {
    // The quarter of a loop sets the bounce apart from the lean, which follows the plain phase.
    const double spring = swing(phase + 0.25);
    // Only the height is scaled, so the toadstool stretches as the monkey rises: a spring of 0
    // gives 0.8 and -8, a spring of 1 gives 0.9 and -10.5.
    drawToadstool(canvas.at({0, 4}).scaled(1, 0.8 + 0.1 * spring), 7);
    monkey(canvas.at({0, -8 - 2.5 * spring}).scaled(0.8), kZorbi,
           {.leftHand{-20, 3 - 7 * spring},
            .rightHand{20, 3 - 7 * spring},
            .leftFoot{-7 - 3 * spring, 22},
            .rightFoot{7 + 3 * spring, 22},
            .lean = 8 * swing(phase),
            .face{spring > 0.5 ? Eyes::happy : Eyes::open, Mouth::grin}});
}

void hopperCompany(const Canvas& canvas) {
    drawToadstool(canvas.at({-72, 2}), 11);
    drawToadstool(canvas.at({-45, 0}).scaled(0.8), 22);
    drawToadstool(canvas.at({44, 0}).scaled(0.9), 17);
    drawToadstool(canvas.at({73, 2}).scaled(0.9), 30);
    // One banana hangs above each toadstool, in the same order. A toadstool that is moved or made
    // taller needs its banana moved too.
    for (const Point spot : {Point{-70, -27}, {-45, -33}, {44, -32}, {73, -39}}) drawBanana(canvas.at(spot));
}

void glider(const Canvas& canvas, double phase) {
    const double beat = swing(phase);
    // Wings and monkey share this canvas, so they bob and tilt as one.
    const Canvas flight = canvas.at({0, -26 + 2 * beat}).rotated(10).scaled(0.86);
    drawWing(flight, beat);
    drawWing(flight.mirrored(), beat);
    drawMonkey(flight, kZorbi,
               {.leftHand{-15, 11 - 3 * beat},
                .rightHand{15, 11 - 3 * beat},
                .leftFoot{-9, 22},
                .rightFoot{1, 24},
                .headTilt = -4 * swing(phase + 0.25),
                .face = kEager});
}

void gliderCompany(const Canvas& canvas) {
    drawCane(canvas.at({-68, 4}), 22, 14);
    drawCane(canvas.at({48, 4}), 17, 14);
    drawCane(canvas.at({76, 4}), 36, 14);
    drawSpeedLines(canvas.at({-33, -24}), 0);
    drawSparkle(canvas, {42, -31}, 4.5);
    drawSparkle(canvas, {55, -38}, 3);
}

void climber(const Canvas& canvas, double phase) {
    const double pull = swing(phase + 0.25);
    // The canes stand where the hands are: 20 units at a scale of 0.86 is 17.2, close to 17.5.
    for (const double side : {-1, 1}) drawCane(canvas.at({17.5 * side, 4}), 54, 6);
    // The hands slide in opposite directions, and so do the feet. The body bobs twice in a loop,
    // once for each hand's pull.
    monkey(canvas.at({0, -4 - swing(2 * phase)}).scaled(0.86), kZorbi,
           {.leftHand{-20, 1 + 9 * pull},
            .rightHand{20, 1 - 9 * pull},
            .leftFoot{-15, 20 - 4 * pull},
            .rightFoot{15, 20 + 4 * pull},
            .headTilt = -6 * pull + 3 * swing(phase),
            .face = kEager});
}

void climberCompany(const Canvas& canvas) {
    // Here y is the height of a cane and not a position; all four stand on the ground line.
    for (const Point top : {Point{-84, 44}, {-38, 30}, {38, 36}, {84, 48}})
        drawCane(canvas.at({top.x, 0}), top.y, 6);
    drawMonkeyCheering(canvas.at({-60, -18}).scaled(0.72), MonkeyRole::bellRinger, 2, 1);
    drawMonkeyCheering(canvas.at({61, -18}).scaled(0.72), MonkeyRole::guard, 1, 1);
}

void trekker(const Canvas& canvas, double phase) {
    const Canvas walker = canvas.at({-2, 1}).scaled(0.92);
    walker.shadow({}, 15, 3.5);
    // Staff and pack come before the monkey, so that he covers them. Only his right foot moves
    // with the phase.
    drawStaff(walker.at({20, -23}).rotated(7), 46);
    walker.paint(box({-17, -25, 14, 17}, 4), kGreen);
    monkey(walker, kZorbi,
           {.leftHand{-12, 15},
            .rightHand{19, 7},
            .leftFoot{-9, 24},
            .rightFoot{9, 22 + swing(phase)},
            .lean = 3,
            .face = kEager});
}

void fencer(const Canvas& canvas, double phase) {
    const Canvas fighter = canvas.at({-5, 1}).scaled(0.9);
    fighter.shadow({}, 15, 3.5);
    // The streak grows from 60 to 70 degrees over the phase, while the fighter holds still.
    fighter.fill(arc({12, -24}, 27, -95, -35 + 10 * phase).thickened(0.5, 4), kWhite.faded(0.85));
    // The grip is at the origin, so the sword turns in the hand. It is not derived from the pose:
    // whoever moves the right hand must move the sword too.
    const Canvas sword = fighter.at({19, -17}).rotated(20);
    sword.paint(polygon({{-3, -4}, {-3, -26}, {0, -32}, {3, -26}, {3, -4}}, 0.6), kSilver, {.outline = 1.3});
    sword.paint(capsule({-5.5, -4}, {5.5, -4}, 3) + capsule({}, {0, 5}, 3), kGold, {.outline = 1.3});
    monkey(fighter, MonkeyRole::guard,
           {.leftHand{-14, 10},
            .rightHand{19, 10},
            .leftFoot{-9, 24},
            .rightFoot{9, 24},
            .face{Eyes::fierce, Mouth::grin}});
}

}  // namespace tufflo::art::vignette

/*
 * Poses and paints a climber on the shared two-legged figure. A stance comes from the small table
 * of climbing steps, and its body and head canvases place the parts. Each animal here is layered
 * from back to front: tail, trunk, clothing or fleece, head, and the hands last. The monkey is
 * handed over whole to its own drawing code.
 */
#include "art/cast/climber.h"

#include <array>

#include "art/cast/bunny.h"
#include "art/cast/monkey.h"
#include "art/cast/sheep.h"
#include "art/cast/wolf.h"
#include "art/cast/wolf_head.h"

namespace tufflo::art {

namespace {

using namespace palette;

// Both callers paint it after the trunk and before the head, so it lies over the chest and under
// the chin.
void drawScarf(const Canvas& body, const Tones& cloth) {
    body.paint(polygon({{-7.4, 2.6}, {7.4, 2.6}, {6.4, 7}, {0, 12}, {-6.4, 7}}, 1.4), cloth,
               {.outline = 1.2});
}

void drawSheepClimber(const Canvas& canvas, const Stance& stance) {
    constexpr Pelt kPelt{rgb(0x80627a), kWool, rgb(0x5a4456)};
    const Canvas body = stance.body(canvas);
    drawTrunk(body, kPelt, stance);
    drawFleece(body.at({0, 11}), kWool, 11.4, 10);
    drawSheepHead(stance.head(canvas).at({0, 0.6}).scaled(1.36), SheepLook::white, stance.face,
                  stance.lift / 4);
    drawHands(body, kPelt, stance);
}

void drawBunnyClimber(const Canvas& canvas, const Stance& stance) {
    constexpr Pelt kPelt{{rgb(0xffd0e2), rgb(0xf2a0c4)}, kWool, kWool};
    const Canvas body = stance.body(canvas);
    // The tail goes first, so that the trunk covers its inner edge.
    body.paint(puff({-9.4, 18}, 4, 4, 6), kWool, {.outline = 1.3});
    drawTrunk(body, kPelt, stance);
    drawScarf(body, kTeal);
    // The lean of the body doubles as the sweep of the ears. A lean of 9 turns them by 13 and -31
    // degrees instead of 22 and -22, so they trail behind the movement.
    drawBunnyHead(stance.head(canvas).at({0, 2.4}).scaled(1.52, 1.34),
                  {.fur = kPelt.fur, .face = stance.face, .sweep = stance.lean, .spread = 22});
    drawHands(body, kPelt, stance);
}

void drawWolfClimber(const Canvas& canvas, const Stance& stance) {
    const WolfCoat coat = coatOf(WolfLook::plain);
    const Pelt pelt{coat.fur, coat.bib, coat.bib};
    const Canvas body = stance.body(canvas);
    drawWolfTail(body.at({-7, 19}).rotated(-36).scaled(0.85), WolfLook::plain);
    drawTrunk(body, pelt, stance);
    drawScarf(body.at({0, 1.4}), kRed);
    drawWolfHead(stance.head(canvas).scaled(0.94), WolfLook::plain, SpriteView::front, stance.face, 0.3);
    drawHands(body, pelt, stance);
}

// clang-format off
constexpr std::array<Stance, kClimbingSteps> kClimbing{{
    {.leftHand{-16, 8}, .rightHand{20, -10}, .leftFoot{-11, 18}, .rightFoot{4, 26}, .lean = -6, .headTilt = -6,
     .face{Eyes::open, Mouth::grin}},
    {.leftHand{-21, -7}, .rightHand{21, -7}, .leftFoot{-11, 21}, .rightFoot{11, 21}, .lift = 1,
     .face{Eyes::happy, Mouth::grin}},
    {.leftHand{-20, -10}, .rightHand{18, 12}, .leftFoot{-7, 26}, .rightFoot{13, 19}, .lean = 9, .headTilt = 4,
     .face{Eyes::fierce, Mouth::smile}},
}};
// clang-format on

}  // namespace

void drawClimber(const Canvas& canvas, Climber climber, const Stance& stance) {
    switch (climber) {
        // The melon thrower is the role without headgear, so this monkey climbs bareheaded.
        case Climber::monkey: return drawMonkey(canvas, MonkeyRole::melonThrower, stance);
        case Climber::sheep: return drawSheepClimber(canvas, stance);
        case Climber::bunny: return drawBunnyClimber(canvas, stance);
        case Climber::wolf: return drawWolfClimber(canvas, stance);
    }
}

Stance climbingStance(int step) {
    // A step outside 0 to 2 throws std::out_of_range; a negative one does too, as it converts to a
    // huge index.
    return kClimbing.at(step);
}

}  // namespace tufflo::art

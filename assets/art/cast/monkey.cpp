/*
 * Draws the monkeys, whose role picks fur, headgear and tool while a stance sets the pose. Work
 * and cheering look their stance up in tables, put a shadow on the ground and then layer the
 * figure. Tail, trunk and head form one step and the hands another, and a tool goes between the
 * two so that the fingers close over it. Body parts and tools share the stance's body canvas, so
 * they lift and lean together.
 */
#include "art/cast/monkey.h"

#include <array>

#include "art/cast/props.h"

namespace tufflo::art {

namespace {

using namespace palette;

Pelt peltOf(MonkeyRole role) {
    constexpr std::array<Tones, ParkSprite::kMonkeys> kFurs{{
        {rgb(0xb97a45), rgb(0x8f5632), rgb(0xd9a066)},
        {rgb(0x8088d8), rgb(0x5c60ad), rgb(0xaab2f2)},
        {rgb(0xf2b544), rgb(0xd0852c), rgb(0xffd982)},
        {rgb(0xee5a4c), rgb(0xbc3a44), rgb(0xff8f78)},
    }};
    // Roles are numbered from 1 and the table from 0. A role beyond the table throws
    // std::out_of_range.
    return {kFurs.at(static_cast<std::size_t>(role) - 1), kSkin, kSkin};
}

Shape skull() {
    return ellipse({}, 13, 11.4);
}

// The two loose ends are drawn first, so that the band covers the place where they join it.
void drawHeadband(const Canvas& head) {
    for (const Point end : {Point{-19, -12.4}, {-20, -6.6}})
        head.flat(leaf({-11, -6.6}, end, 3.4, 0.8), kWhite, 1.1);
    // This ellipse is 1.2 larger than the skull all round. Clipping to it ends the band just
    // beyond the edge of the head, as if it wrapped round to the back.
    const Canvas brow = head.inside(ellipse({}, 14.2, 12.6));
    brow.flat(path("M-14,-5 Q0,-10.6 14,-5").thickened(3.2), kWhite, 1);
    brow.fill(circle({0, -7.8}, 1.3), kRed.shade);
}

void drawGoggles(const Canvas& head) {
    // The strap is clipped like the headband, and the glasses then cover its middle. They sit at
    // -9.4, well above the eyes, as if pushed up on the forehead.
    head.inside(ellipse({}, 14.2, 12.6))
        .flat(path("M-14,-5.4 Q0,-11.6 14,-5.4").thickened(2.4), kGunmetal.base, 0.9);
    for (const double x : {-4.2, 4.2}) {
        head.flat(circle({x, -9.4}, 3.4), kSilver.shade, 1);
        head.paint(circle({x, -9.4}, 2.3), {kSky, kBlue.base, kWhite},
                   {.outline = 0, .highlight = Highlight::spot});
    }
}

void drawFez(const Canvas& head) {
    // The whole hat is drawn in this tilted frame, so crown, trim and knob stay aligned if the
    // angle changes.
    const Canvas fez = head.at({-3, -11}).rotated(-14);
    fez.paint(polygon({{-5.4, 1.4}, {-4, -5.6}, {4, -5.6}, {5.4, 1.4}}, 1.2), kRed, {.outline = 1.3});
    fez.stroke(line({{-4.4, -0.4}, {4.4, -0.4}}), kGold.base, 1.3);
    fez.flat(circle({0, -6.8}, 1.4), kGold.base, 0.9);
}

void drawHeadgear(const Canvas& head, MonkeyRole role) {
    switch (role) {
        case MonkeyRole::melonThrower: return;
        case MonkeyRole::bellRinger: return drawFez(head);
        case MonkeyRole::bombThrower: return drawGoggles(head);
        case MonkeyRole::guard: return drawHeadband(head);
    }
}

/// Everything but the hands.
void drawBodyAndHead(const Canvas& canvas, MonkeyRole role, const Stance& stance) {
    const Pelt pelt = peltOf(role);
    const Canvas body = stance.body(canvas);
    const Shape tail = path("M-4,18 C-12,24 -21,22 -21,15 C-21,9.6 -14.6,10 -15.6,14.4").thickened(3.2, 2.8);
    // The tail swings about its root by the tilt of the head, so the two sway together. It is
    // painted before the trunk, which hides the root.
    body.rotated(stance.headTilt, {-4, 18}).paint(tail, pelt.fur, {.outline = 1.4, .shade = 0.9});
    drawTrunk(body, pelt, stance);
    drawMonkeyHead(stance.head(canvas), role, stance.face);
}

void drawGroundShadow(const Canvas& canvas, const Stance& stance) {
    // Drawn on the plain canvas, the shadow stays on the ground while the figure rises, and it
    // narrows by the lift: a hop of 3.6 shrinks it from 14 to 10.4.
    canvas.shadow({0, kFigureGround}, 14 - stance.lift, 3.8);
}

// clang-format off
/// For each role, at rest and in action.
constexpr std::array<std::array<Stance, 2>, ParkSprite::kMonkeys> kWork{{
    {{{.rightHand{19, 8}, .headTilt = -3},
      {.leftHand{-15, 5}, .rightHand{19, 14}, .leftFoot{-9, 21}, .lean = 10, .face{Eyes::fierce, Mouth::grin}}}},
    {{{.rightHand{18, 7}, .headTilt = 3},
      {.leftHand{-17, 2}, .rightHand{19, -2}, .lift = 2, .lean = -5, .face{Eyes::happy, Mouth::grin}}}},
    {{{.leftHand{-10, 13}, .rightHand{19, 11}, .headTilt = -3},
      {.leftHand{-19, -3}, .rightHand{20, -5}, .leftFoot{-8, 22}, .rightFoot{8, 22}, .lift = 3,
       .face{Eyes::squeezed, Mouth::grin}}}},
    {{{.leftHand{-9, 14}, .rightHand{19, 9}, .face{Eyes::fierce, Mouth::smile}},
      {.leftHand{-2, 13}, .rightHand{11, 10}, .leftFoot{-10, 25}, .rightFoot{9, 23}, .lean = 7,
       .face{Eyes::fierce, Mouth::grin}}}},
}};

/// A wave, and a hop for joy.
constexpr std::array<std::array<Stance, 2>, ParkSprite::kCheers> kCheers{{
    {{{.rightHand{21, 0}, .lean = -3, .headTilt = -4},
      {.leftHand{-13, 13}, .rightHand{19, -7}, .lean = 3, .headTilt = -6, .face{Eyes::happy, Mouth::grin}}}},
    {{{.leftHand{-3, 10}, .rightHand{3, 10}, .headTilt = 4, .face{Eyes::open, Mouth::grin}},
      {.leftHand{-20, -3}, .rightHand{20, -3}, .leftFoot{-8, 22.4}, .rightFoot{8, 22.4}, .lift = 3.6,
       .face{Eyes::happy, Mouth::grin}}}},
}};
// clang-format on

void drawSwoosh(const Canvas& body, Point centre, double radius, double from, double to) {
    // The stroke widens from 0.4 to 2 along the arc, which gives the trail its direction.
    body.fill(arc(centre, radius, from, to).thickened(0.4, 2), kWhite.faded(0.9));
}

// The origin is the right hand, and the offsets place each tool in its grip. The melon's centre is
// about 6.7 away with a radius of 7, so the hand lies just inside the rim.
void drawToolAtRest(const Canvas& hand, MonkeyRole role) {
    switch (role) {
        case MonkeyRole::melonThrower: return drawMelon(hand.at({3, -6}), 7);
        case MonkeyRole::bellRinger: return drawBell(hand.rotated(-8));
        case MonkeyRole::bombThrower: return drawMelonBomb(hand.at({3, -6}).rotated(26), 6.4);
        case MonkeyRole::guard: return drawStaff(hand.at({0.6, -6}).rotated(5), 44);
    }
}

void drawToolInAction(const Canvas& hand, MonkeyRole role) {
    switch (role) {
        case MonkeyRole::melonThrower:
            // Only the trails are drawn here: the melon has already left the hand.
            drawSwoosh(hand, {-12, -8}, 18, -55, 15);
            return drawSwoosh(hand, {-12, -8}, 14, -25, 12);
        case MonkeyRole::bellRinger:
            drawSwoosh(hand, {3, -9}, 8, 30, 75);
            // At -160 degrees the bell is swung nearly mouth up, against -8 at rest.
            return drawBell(hand.rotated(-160));
        case MonkeyRole::bombThrower: return drawMelonBomb(hand.at({2, -10}).rotated(10), 5);
        case MonkeyRole::guard:
            drawSwoosh(hand, {-6, 0}, 22, -62, -20);
            // At 77 degrees the staff lies almost level, where at rest it stands nearly upright.
            return drawStaff(hand.at({-4, 1}).rotated(77), 42);
    }
}

}  // namespace

void drawMonkeyHead(const Canvas& canvas, MonkeyRole role, Face face) {
    const Tones fur = peltOf(role).fur;
    // The ears come before the skull, which covers their inner halves.
    canvas.paint(circle({13.2, 0.8}, 4.3).paired(), fur, {.outline = 1.4});
    canvas.fill(circle({13.8, 0.9}, 2.5).paired(), kSkin.shade);
    const Shape quiff = leaf({0, -8}, {-3, -15.4}, 4.4, -0.8) + leaf({0, -8}, {3.4, -16}, 4.6, -1.2);
    // Skull and quiff are joined into one shape, so no outline separates the hair from the head.
    canvas.paint(skull() + quiff, fur, {.shade = 2});
    // Two eye patches and a muzzle merge into one face without an outline.
    const Shape mask = ellipse({4.3, -1.4}, 5.4, 5.8).paired() + ellipse({0, 4.6}, 9.8, 5.7);
    canvas.paint(mask, kSkin, {.outline = 0, .shade = 1, .highlight = Highlight::none});
    drawCheeks(canvas.at({0, 4.4}), 7, 2);
    drawEyes(canvas.at({0, -1}), face.eyes, 4.3, {.radius = 2.7, .gaze = {0.05, 0.08}});
    canvas.fill(ellipse({0.9, 3}, 0.55, 0.45).paired(), kWood.shade);
    drawMouth(canvas.at({0, 4.9}), face.mouth, 6.2);
    // Headgear comes last, so that it lies over the quiff and the forehead.
    drawHeadgear(canvas, role);
}

void drawMonkey(const Canvas& canvas, MonkeyRole role, const Stance& stance) {
    drawBodyAndHead(canvas, role, stance);
    // With no tool to hold, the hands follow at once.
    drawHands(stance.body(canvas), peltOf(role), stance);
}

void drawMonkeyAtWork(const Canvas& canvas, MonkeyRole role, bool inAction) {
    // The flag serves as the index: false is 0, at rest, and true is 1, in action.
    const Stance& stance = kWork.at(static_cast<std::size_t>(role) - 1)[inAction];
    drawGroundShadow(canvas, stance);
    drawBodyAndHead(canvas, role, stance);
    (inAction ? drawToolInAction : drawToolAtRest)(stance.body(canvas).at(stance.rightHand), role);
    // These must follow the tool, or it would lie over the fingers.
    drawHands(stance.body(canvas), peltOf(role), stance);
}

void drawMonkeyCheering(const Canvas& canvas, MonkeyRole role, int cheer, int step) {
    // Cheers count from 1 but steps from 0, and either one out of range throws std::out_of_range.
    const Stance& stance = kCheers.at(cheer - 1).at(step);
    drawGroundShadow(canvas, stance);
    drawMonkey(canvas, role, stance);
}

}  // namespace tufflo::art

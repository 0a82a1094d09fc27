/*
 * Draws a sheep from the side, the front or behind, posed by a `Pose`. The pose's body transform
 * moves fleece, head and tail together, while the shadow and the sign stay on the plain canvas.
 * The legs are in between: their hips follow the body, but their feet are placed in canvas units
 * and held above the ground. Nothing is sorted by depth, so the order of the calls in the view
 * functions decides what covers what. Colours of wool come from one lookup by look, which other
 * drawings share.
 */
#include "art/cast/sheep.h"

#include "art/cast/props.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Color kNearLeg = rgb(0x80627a);
constexpr Color kFarLeg = rgb(0x5a4456);
constexpr Color kNose = rgb(0xe0708c);
constexpr double kLegLength = 6.2;
constexpr double kHipHeight = 9;

// `hip` and `foot` are in canvas units, not body units, because the foot is checked against the
// ground.
void drawLeg(const Canvas& canvas, Point hip, Point foot, Color color) {
    // y grows downwards, so the smaller value is the higher one and a foot stops at 17 - 1.2 =
    // 15.8. With the hip at y = 9, a leg that hangs straight down would end at 16 and is lifted to
    // 15.8.
    foot.y = std::min(foot.y, kSheepGround - 1.2);
    const Shape leg = capsule(hip, foot, 3, 3.4);
    canvas.flat(leg, color, 1.3);
    // A share of 1.28 lies beyond the foot on the line from the hip. Clipped to the leg, the
    // circle darkens just the lower end as a hoof.
    canvas.inside(leg).fill(circle(mix(hip, foot, 1.28), 2.5), color.darker(0.5));
}

void drawSideLegs(const Canvas& canvas, const Pose& pose) {
    const Transform body = pose.body(SpriteView::side, kSheepGround);
    // An angle of 0 points straight down, and a positive one swings the foot to the right, which
    // is forwards here.
    const auto leg = [&](double x, double angle, Color color) {
        const Point hip = body({x, kHipHeight});
        drawLeg(canvas, hip, hip + polar(kLegLength + 0.8, 90 - angle), color);
    };
    // The far pair comes first so that the near legs overlap it.
    leg(-5.5, pose.hind.far, kFarLeg);
    leg(6, pose.fore.far, kFarLeg);
    leg(-9, pose.hind.near, kNearLeg);
    leg(2.5, pose.fore.near, kNearLeg);
}

/// From the front or from behind, a leg that swings forwards is lifted, and one that swings far is splayed.
void drawEndLegs(const Canvas& canvas, const Pose& pose, SpriteView view) {
    const Transform body = pose.body(view, kSheepGround);
    const auto leg = [&](double x, double angle, Color color) {
        const Point hip = body({x, kHipHeight});
        // The first 32 degrees do not splay the leg. Beyond them the excess turns it outwards, on
        // the side given by the sign of `x`: 50 degrees give 18.
        const double splay = std::copysign(std::max(0.0, std::abs(angle) - 32), x);
        // A backward swing counts as 0. An angle of 28 shortens the leg by 2 units, and the lift
        // ends at 32 / 14, about 2.3.
        const double raised = std::clamp(angle, 0.0, 32.0) / 14;
        drawLeg(canvas, hip, hip + polar(kLegLength + 1 - raised, 90 - splay), color);
    };
    // Half the swing plus 20 keeps a resting hind leg about 1.4 units shorter than a resting
    // foreleg, so its foot sits higher and looks farther away.
    leg(-7.5, pose.hind.near * 0.5 + 20, kFarLeg);
    leg(7.5, pose.hind.far * 0.5 + 20, kFarLeg);
    leg(-4.2, pose.fore.near, kNearLeg);
    leg(4.2, pose.fore.far, kNearLeg);
}

/// Points left from its root at the origin.
void drawEar(const Canvas& canvas, double perk, bool showsInside = true) {
    // The ear droops 22 degrees at a perk of 0 and is raised 10 degrees above level at 1.
    const Canvas ear = canvas.rotated(-22 + 32 * perk);
    ear.flat(ellipse({-3.2, 0}, 3.9, 2.2), kSkin.shade, 1.2);
    if (showsInside) ear.fill(ellipse({-3.4, 0.1}, 2.3, 1), kBlush);
}

void drawTuft(const Canvas& canvas, const Tones& wool) {
    const Shape tuft = circle({-4.2, 0.9}, 2.7) + circle({-0.4, -0.6}, 3.3) + circle({3.8, 0.7}, 2.6) +
                       circle({0.4, 1.2}, 2.3);
    canvas.paint(tuft, wool, {.outline = 1.2, .shade = 1.1});
}

/// What tells the gentler looks apart even when they are tinted. Drawn on the tuft.
void drawTrinket(const Canvas& canvas, SheepLook look) {
    // White, brown and bomb sheep match no branch and get no trinket.
    if (look == SheepLook::pink) {
        const Canvas bow = canvas.at({-3.6, -1.6}).rotated(-22);
        bow.flat(polygon({{0, 0}, {4.4, -2.8}, {4.4, 2.8}}, 1.2).paired(), kRed.base, 0.9);
        bow.flat(circle({}, 1), kRed.light, 0.7);
    } else if (look == SheepLook::blue) {
        canvas.at({-3.4, -1}).rotated(-15).flat(star({}, 3.3, 1.8, 5, 0.5), kGold.base, 0.9);
    } else if (look == SheepLook::yellow) {
        canvas.flat(leaf({-3, -1}, {-7.4, -3}, 2.8), kLeaf.light, 0.7);
        canvas.flat(puff({-3, -1}, 2.7, 2.7, 5), kWhite, 0.7);
        canvas.fill(circle({-3, -1}, 1), kOrange.base);
    }
}

void drawHorn(const Canvas& canvas) {
    canvas.paint(circle({}, 3.1), kSand, {.outline = 1.1});
    canvas.stroke(path("M2,1.4 C-1,3 -2.6,-0.6 -0.4,-1.3 Q1,-1.4 0.7,0.1"), kWood.shade, 0.7);
}

void drawMouthful(const Canvas& canvas) {
    for (const Point tip : {Point{5.2, -0.6}, {4.6, 2.8}, {-4.4, 2.2}})
        canvas.flat(leaf({0, 0.8}, tip, 1.7, 0.4), kLeaf.light, 0.5);
}

/// `turn` is how far the face looks to the right: 0 from the front, 1 from the side.
void drawHead(const Canvas& canvas, SheepLook look, Face face, double perk, double turn) {
    const bool horned = look == SheepLook::brown;
    // From the front both ears go under the skull, which hides their roots. From the side a single
    // ear is drawn later, on top of the skull.
    if (turn == 0) {
        for (const Canvas& side : {canvas, canvas.mirrored()}) drawEar(side.at({-7, -1.6}), perk);
    }
    const Shape skull = ellipse({0, -0.8}, 7.6, 6.8) + ellipse({0.5 * turn, 1.9}, 8.2, 5.8);
    canvas.paint(skull, kSkin, {.outline = 1.7, .shade = 1.3, .highlight = Highlight::none});

    const Canvas front = canvas.at({1.7 * turn, 0});
    // `front` is shifted by 1.7 * turn, so the skull used for clipping is moved back by as much.
    // Without that the clip would slide off the painted skull in the side view.
    drawCheeks(front.inside(skull.moved({-1.7 * turn, 0})).at({0, 3.6}), 5.4, 1.9);
    drawEyes(front.at({0, -0.5}), face.eyes, 3.3 - 0.2 * turn, {.radius = 2.25, .gaze = {0.16 * turn, 0.06}});
    // The leaves go under the mouth, which then covers the point where they meet.
    if (face.mouth == Mouth::munch) drawMouthful(front.at({0, 4.4}));
    drawMouth(front.at({0.2 * turn, 4.2}), face.mouth, 4);
    front.fill(ellipse({0.3 * turn, 2.8}, 1.1, 0.72), kNose);

    if (turn > 0) drawEar(canvas.at({-5.8, -1.4}), perk);
    if (horned) drawHorn(canvas.at({-7.8, -6}));
    if (horned && turn == 0) drawHorn(canvas.mirrored().at({-7.8, -6}));
    // The tuft follows the horns and overlaps them, and the trinket needs the tuft beneath it, at
    // the same origin.
    drawTuft(canvas.at({0, -7.4}), fleeceOf(look));
    drawTrinket(canvas.at({0, -7.4}), look);
}

void drawBackOfHead(const Canvas& canvas, SheepLook look, double perk) {
    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        // The extra 0.4 of perk raises the ears by 12.8 degrees compared with the other views.
        drawEar(side.at({-6.6, -1.6}), perk + 0.4, false);
        if (look == SheepLook::brown) drawHorn(side.at({-7.6, -4.8}));
    }
    canvas.paint(puff({0, -1}, 7.6, 7, 8, 2), fleeceOf(look), {.outline = 1.4});
    // Mirrored, because a trinket on the left as seen from the front is on the right as seen from
    // behind.
    drawTrinket(canvas.mirrored().at({0, -4}), look);
}

void drawTail(const Canvas& canvas, const Tones& wool) {
    canvas.paint(puff({}, 3.1, 3.1, 5, 1), wool, {.outline = 1.2});
}

void drawBombFuse(const Canvas& canvas, SheepLook look, const Pose& pose) {
    if (look == SheepLook::bomb) drawFuse(canvas.scaled(0.88), 40 * pose.perk);
}

void drawFromSide(const Canvas& canvas, SheepLook look, const Pose& pose) {
    const Canvas body = canvas.transformed(pose.body(SpriteView::side, kSheepGround));
    // Takes the plain canvas, since the legs apply the body transform to their hips themselves;
    // passing `body` would apply it twice.
    drawSideLegs(canvas, pose);
    drawTail(body.at({-14.4, -4 - 1.6 * pose.perk}), fleeceOf(look));
    // Goes before the fleece, which covers the foot of the fuse. The view from behind draws it
    // after the fleece instead.
    drawBombFuse(body.at({-5, -9.2}).rotated(-10), look, pose);
    drawFleece(body.at({-2.6, 0.6}), fleeceOf(look), 14, 12);
    // Stooping lowers the head: from y = -1.6 at a stoop of 0 to 5.4 at 1, with a slight move
    // back.
    const Canvas head = body.at({9.2 - 0.5 * pose.stoop, -1.6 + 7 * pose.stoop}).rotated(pose.headTilt);
    drawHead(head.scaled(0.95), look, pose.face, pose.perk, 1);
    drawSign(canvas.at({9, -14}), pose.sign);
}

void drawFromFront(const Canvas& canvas, SheepLook look, const Pose& pose) {
    const Canvas body = canvas.transformed(pose.body(SpriteView::front, kSheepGround));
    drawEndLegs(canvas, pose, SpriteView::front);
    drawBombFuse(body.at({-7.4, -10.6}).rotated(-24), look, pose);
    drawFleece(body.at({0, 0.2}), fleeceOf(look), 16, 13);
    drawHead(body.at({0, 0.4 + 6 * pose.stoop}).rotated(pose.headTilt * 0.7), look, pose.face, pose.perk, 0);
    drawSign(canvas.at({pose.lying() ? 6.0 : 3.0, -14.6}), pose.sign);
}

void drawFromBehind(const Canvas& canvas, SheepLook look, const Pose& pose) {
    const Canvas body = canvas.transformed(pose.body(SpriteView::back, kSheepGround));
    drawEndLegs(canvas, pose, SpriteView::back);
    // The head is the farthest part from behind, so it precedes the fleece. Its tilt changes sign
    // because left and right swap in this view.
    drawBackOfHead(body.at({0, -7.4 + 4 * pose.stoop}).rotated(-pose.headTilt), look, pose.perk);
    drawFleece(body.at({0, 2.4}), fleeceOf(look), 15.2, 10.8);
    drawBombFuse(body.at({4, -2.6}).rotated(24), look, pose);
    drawTail(body.at({pose.headTilt * 0.3, 6 - 1.4 * pose.perk}).scaled(1.15), fleeceOf(look));
    drawSign(canvas.at({4, -14.6}), pose.sign);
}

}  // namespace

// The switch has no default, so a compiler can warn when a new look is not handled. The return
// after it serves values outside the enumeration.
Tones fleeceOf(SheepLook look) {
    switch (look) {
        case SheepLook::white: return kWool;
        case SheepLook::bomb: return kGunmetal;
        case SheepLook::yellow: return {rgb(0xffe066), rgb(0xf2b134), rgb(0xfff5b8)};
        case SheepLook::brown: return {rgb(0xc98f5c), rgb(0xa06a40), rgb(0xe6b887)};
        case SheepLook::pink: return {rgb(0xffc2dc), rgb(0xf28fbb), rgb(0xffe6f1)};
        case SheepLook::blue: return {rgb(0xb4e2ff), rgb(0x7db8ee), rgb(0xe4f6ff)};
    }
    return kWool;
}

void drawFleece(const Canvas& canvas, const Tones& wool, double radiusX, double radiusY) {
    canvas.paint(puff({}, radiusX, radiusY, 11, 3), wool, {.outline = 1.5, .shade = radiusY * 0.27});
    // The places are shares of the radii, so the curls spread with the oval while their own radius
    // stays 2.1. With radii 14 and 12 the first sits at (-7.28, -1.44).
    for (const Point place : {Point{-0.52, -0.12}, {-0.12, -0.5}, {-0.14, 0.24}, {0.48, -0.2}})
        canvas.stroke(arc({place.x * radiusX, place.y * radiusY}, 2.1, 30, 175), wool.shade, 1);
}

void drawSheep(const Canvas& canvas, SheepLook look, SpriteView view, const Pose& pose) {
    // Lies on the ground and not under the body transform. A lift of 10 narrows it from 14.5 to
    // 7.5.
    canvas.shadow({view == SpriteView::side ? -1.0 : 0.0, kSheepGround}, 14.5 - pose.lift * 0.7, 3.3);
    switch (view) {
        case SpriteView::side: return drawFromSide(canvas, look, pose);
        case SpriteView::front: return drawFromFront(canvas, look, pose);
        case SpriteView::back: return drawFromBehind(canvas, look, pose);
    }
}

void drawSheepHead(const Canvas& canvas, SheepLook look, Face face, double perk) {
    drawHead(canvas, look, face, perk, 0);
}

}  // namespace tufflo::art

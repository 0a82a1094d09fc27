/*
 * Draws the wolf's body, legs and tail for a pose, and leaves the head to `drawWolfHead`. Trunk
 * and legs are joined into single shapes so that one outline surrounds them; for that the trunk
 * must first be transformed into canvas units, where the legs already are. Other parts are drawn
 * in body units and follow the posture by themselves. What is nearer to the viewer is painted
 * later, so the order of calls differs between the three views. The coat for the look supplies the
 * colours and, from the side, a disguise or a collar.
 */
#include "art/cast/wolf.h"

#include "art/cast/props.h"
#include "art/cast/sheep.h"
#include "art/cast/wolf_head.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr double kHipHeight = 15.5;
constexpr double kLegLength = 9;

// Holds the centre of a paw at y = 24.4 or higher. The pad reaches 0.2 + 2.5 below that, to 27.1,
// which is just about the ground line at 27.
Point grounded(Point paw) {
    return {paw.x, std::min(paw.y, kWolfGround - 2.6)};
}

/// `toes` is how far the paw reaches forwards.
Shape legShape(Point hip, Point paw, double toes) {
    return capsule(hip, paw, 7, 4.6) + ellipse(paw + Point{toes, 0.2}, 3.7, 2.5);
}

// A leg heads for the belly when `x` and `angle` have opposite signs. An angle of 20 becomes 9 for
// the hind leg at -13.4, but 23 for the foreleg at 3.6. A lying wolf uses the full stride in both
// directions.
Shape sideLeg(const Pose& pose, double x, double angle) {
    // Under the belly there is less room for a stride, and paws that met there would blur into one.
    const double reach = angle * (x * angle < 0 && !pose.lying() ? 0.45 : 1.15);
    const Point hip = pose.body(SpriteView::side, kWolfGround)({x, kHipHeight});
    // The leg grows with its slant, by half a unit at 23 degrees, to make up for some of the
    // height that slanting costs.
    return legShape(hip, grounded(hip + polar(kLegLength + std::abs(reach) / 46, 90 - reach)), 1.2);
}

Shape endLeg(const Pose& pose, SpriteView view, double x, double angle) {
    const Point hip = pose.body(view, kWolfGround)({x, kHipHeight});
    // Swings of up to 32 degrees do not spread the legs; what exceeds them turns the leg outwards,
    // by 18 degrees for 50.
    const double splay = std::copysign(std::max(0.0, std::abs(angle) - 32), x);
    // A forward swing of 20 lifts the paw by 2 units; the lift ends at 3.2.
    const double raised = std::clamp(angle, 0.0, 32.0) / 10;
    return legShape(hip, grounded(hip + polar(kLegLength + 0.6 - raised, 90 - splay)), 0);
}

void drawSpikedCollar(const Canvas& canvas) {
    const Shape strap = path("M-9,-2 Q-4,7 7,6.4").thickened(4);
    // The spikes come before the strap, which covers their bases.
    for (const auto& [place, heading] : {std::pair{Point{-8, 1}, 150.0}, {{-3, 5.4}, 120}, {{3.4, 7.4}, 88}})
        canvas.at(place).rotated(heading).flat(polygon({{0, -1.9}, {5, 0}, {0, 1.9}}), kSilver.base, 0.9);
    canvas.paint(strap, kRed, {.outline = 1.2});
}

void drawDisguise(const Canvas& body, SheepLook sheep, const Pose& pose) {
    // The fuse precedes the fleece so that the wool hides its lower end.
    if (sheep == SheepLook::bomb) drawFuse(body.at({-11, -1.6}).rotated(-8), 40 * pose.perk);
    drawFleece(body.at({-4.6, 8.4}), fleeceOf(sheep), 16.4, 11.6);
}

void drawFromSide(const Canvas& canvas, WolfLook look, const Pose& pose) {
    const WolfCoat coat = coatOf(look);
    const Transform posture = pose.body(SpriteView::side, kWolfGround);
    const Canvas body = canvas.transformed(posture);
    canvas.flat(sideLeg(pose, -10.4, pose.hind.far) + sideLeg(pose, 6.6, pose.fore.far), coat.fur.shade);
    drawWolfTail(body.at({-15, 9}).rotated(-6 + 12 * pose.perk), look);

    // `trunk` is in canvas units from here on and can be added to the legs.
    const Shape trunk = capsule({-10.6, 11.4}, {2, 9.4}, 16, 20).transformed(posture);
    const Shape foreleg = sideLeg(pose, 3.6, pose.fore.near);
    canvas.paint(trunk + sideLeg(pose, -13.4, pose.hind.near) + foreleg, coat.fur, {.shade = 1.4});
    // The clip is set in canvas units, like the trunk, and the posture is applied after it so that
    // the polygon can be given in body units.
    canvas.inside(trunk).transformed(posture).fill(
        polygon({{2, 2}, {3, 9}, {5.4, 8.4}, {6, 13.6}, {8, 12.4}, {9.4, 18}, {16, 12}, {14, 0}}),
        coat.bib.base);
    body.stroke(path("M-12,9 Q-6.6,9.4 -7.4,15.4"), coat.fur.shade, 1.1);
    // The wool must lie over the trunk but under the head and the collar.
    if (coat.disguise) drawDisguise(body, *coat.disguise, pose);

    const Canvas head = body.at({6.6, -4 + 7.4 * pose.stoop}).rotated(pose.headTilt);
    // Placed relative to the head, so the collar follows its stoop and tilt.
    if (coat.boss) drawSpikedCollar(head.at({-4, 8}));
    drawWolfHead(head, look, SpriteView::side, pose.face, pose.perk);
    drawSign(canvas.at({pose.lying() ? 14.0 : 10.0, -23}).scaled(1.4), pose.sign);
}

void drawEndBody(const Canvas& canvas, const WolfCoat& coat, const Pose& pose, SpriteView view) {
    // Half the swing plus 18 keeps resting hind legs 1.8 units shorter than resting forelegs,
    // which makes them look farther off.
    const Shape farLegs = endLeg(pose, view, -8.4, pose.hind.near * 0.5 + 18) +
                          endLeg(pose, view, 8.4, pose.hind.far * 0.5 + 18);
    canvas.flat(farLegs, coat.fur.shade);
    const Shape trunk = ellipse({0, 10}, 11.4, 10.6).transformed(pose.body(view, kWolfGround));
    canvas.paint(trunk + endLeg(pose, view, -5.2, pose.fore.near) + endLeg(pose, view, 5.2, pose.fore.far),
                 coat.fur, {.shade = 2});
}

void drawFromFront(const Canvas& canvas, WolfLook look, const Pose& pose) {
    const WolfCoat coat = coatOf(look);
    const Canvas body = canvas.transformed(pose.body(SpriteView::front, kWolfGround));
    // Mirrored, so from the front the tail curls to the right; it is drawn first and the body
    // hides its root.
    drawWolfTail(body.at({9, 13}).mirrored().rotated(-26 + 14 * pose.perk), look);
    drawEndBody(canvas, coat, pose, SpriteView::front);
    body.fill(polygon({{-7, 4}, {-5.6, 13}, {-3, 11.6}, {0, 17.6}, {3, 11.6}, {5.6, 13}, {7, 4}}, 0.6),
              coat.bib.base);
    drawWolfHead(body.at({0, -4.6 + 10 * pose.stoop}).rotated(pose.headTilt * 0.7), look, SpriteView::front,
                 pose.face, pose.perk);
    drawSign(canvas.at({pose.lying() ? 8.0 : 3.0, -23}).scaled(1.4), pose.sign);
}

void drawFromBehind(const Canvas& canvas, WolfLook look, const Pose& pose) {
    const WolfCoat coat = coatOf(look);
    const Canvas body = canvas.transformed(pose.body(SpriteView::back, kWolfGround));
    // From behind the order is reversed: head first, then the body over it, then the tail nearest
    // to the viewer.
    drawWolfHead(body.at({0, -5.6 + 7 * pose.stoop}).rotated(-pose.headTilt), look, SpriteView::back,
                 pose.face, pose.perk);
    drawEndBody(canvas, coat, pose, SpriteView::back);
    drawWolfTail(body.at({1, 14}).rotated(14 + 5 * pose.headTilt).scaled(0.9), look);
    drawSign(canvas.at({5, -23}).scaled(1.4), pose.sign);
}

}  // namespace

void drawWolf(const Canvas& canvas, WolfLook look, SpriteView view, const Pose& pose) {
    const bool fromSide = view == SpriteView::side;
    // The shadow is longer from the side, and loses one unit of radius per unit of lift.
    canvas.shadow({fromSide ? -2.0 : 0.0, kWolfGround}, (fromSide ? 21 : 16) - pose.lift, 4.2);
    switch (view) {
        case SpriteView::side: return drawFromSide(canvas, look, pose);
        case SpriteView::front: return drawFromFront(canvas, look, pose);
        case SpriteView::back: return drawFromBehind(canvas, look, pose);
    }
}

void drawWolfTail(const Canvas& canvas, WolfLook look) {
    const WolfCoat coat = coatOf(look);
    const Shape brush = path(
        "M3,2 C-6,3 -11.4,-4 -9.6,-12 L-8,-10.4 C-8.6,-14 -7.6,-17 -5.4,-19.6 C-4,-14.6 2.6,-13 1.6,-6 Q2,-3 "
        "4,-2Z");
    canvas.paint(brush, coat.fur);
    // Clipped to the brush, the polygon colours the tip; its jagged lower edge is where tip and
    // fur meet.
    canvas.inside(brush).fill(
        polygon({{-12, -8}, {-7, -8.4}, {-6, -11.6}, {-3.4, -9.6}, {-2.6, -12.6}, {2, -12}, {-4, -24}}),
        coat.bib.base);
}

}  // namespace tufflo::art

/*
 * Builds a body around the hands and feet of a stance, with limbs running to them from fixed
 * shoulders and hips. Trunk and hands are separate calls, so a caller can draw the head and
 * anything held between them.
 */
#include "art/cast/figure.h"

namespace tufflo::art {

namespace {

constexpr Point kShoulder{5, 7.5};
constexpr Point kHip{4, 17};

/// Bows outwards and downwards, as a limb does at its joint.
Shape limb(Point root, Point end, double width) {
    // The side comes from the sign of the root's x. From the shoulder at 5, 7.5 to a hand at 11,
    // 15 the midpoint 8, 11.25 moves to 9.2, 12.05.
    const Point joint = mix(root, end, 0.5) + Point{std::copysign(1.2, root.x), 0.8};
    return curve({root, joint, end}).thickened(width, width * 0.85);
}

Point leftOf(Point point) {
    return {-point.x, point.y};
}

}  // namespace

void drawTrunk(const Canvas& body, const Pelt& pelt, const Stance& stance) {
    const Shape arms = limb(leftOf(kShoulder), stance.leftHand, 4.2) + limb(kShoulder, stance.rightHand, 4.2);
    const Shape legs = limb(leftOf(kHip), stance.leftFoot, 5.2) + limb(kHip, stance.rightFoot, 5.2);
    const Shape trunk = blob({{0, 2}, {6.4, 6}, {8.2, 15}, {0, 21.4}, {-8.2, 15}, {-6.4, 6}});
    // Painting one joined shape keeps outlines from crossing where the limbs meet the trunk.
    body.paint(trunk + arms + legs, pelt.fur, {.shade = 1.3, .highlight = Highlight::none});
    body.paint(ellipse({0, 13.4}, 4.9, 5.6), pelt.belly, {.outline = 0, .highlight = Highlight::none});
    for (const Point foot : {stance.leftFoot, stance.rightFoot}) {
        // Each paw sits 0.8 further out than its foot, so the toes point apart.
        body.paint(ellipse(foot + Point{std::copysign(0.8, foot.x), 0.3}, 3.9, 2.3), pelt.paws,
                   {.outline = 1.3});
    }
}

void drawHands(const Canvas& body, const Pelt& pelt, const Stance& stance) {
    for (const Point hand : {stance.leftHand, stance.rightHand})
        body.paint(circle(hand, 2.7), pelt.paws, {.outline = 1.3});
}

}  // namespace tufflo::art

// The arm and what it holds. It wears a glove, so that it goes with fur of any colour.

#include "art/flap/flyer/wardrobe.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Tones kRind{rgb(0x4cbb4c), rgb(0x2a7d46)};
constexpr Tones kWafer{rgb(0xeab567), rgb(0xc4854a)};

// The sleeve runs between these two points. Items are placed from kHand too, so moving it carries
// fist and item along, but the sleeve's middle point {3, 15.6} is a separate number and must be
// adjusted by hand.
constexpr Point kShoulder{-1, 12.5};
constexpr Point kHand{10, 15.5};

void drawSleeve(const Canvas& canvas) {
    canvas.stroke(curve({kShoulder, {3, 15.6}, kHand}), kPlum, 3);
}

// Comes last in the drawings that use it, so that the fingers close over the grip. It brings the
// sleeve with it, so those drawings must not draw a sleeve of their own.
void drawFist(const Canvas& canvas) {
    drawSleeve(canvas);
    const Canvas hand = canvas.at(kHand);
    hand.paint(circle({}, 3.1) + circle({0.4, -2.6}, 1.4), kWool, {.outline = 1});
    hand.stroke(path("M1-.4H3M1 1.3H2.6"), kPlum, 0.5);
}

/// The view in which a held thing stands upright, with its grip at the origin.
Canvas inHand(const Canvas& canvas, double lean = 48) {
    // Moving before rotating makes the hand the pivot. With a lean of 42, the lollipop's centre at
    // {0, -9.4} lands near {16.3, 8.5} on the body.
    return canvas.at(kHand).rotated(lean);
}

void openHand(const Canvas& canvas) {
    drawSleeve(canvas);
    const Canvas hand = inHand(canvas, 70);
    Shape glove = circle({0, -1.6}, 3.2) + capsule({0, -1}, polar(5, -165), 2.3);
    // Three fingers fan out 24 degrees apart around straight up, which is -90 because y grows
    // downwards; the thumb at -165 points left. The whole hand is then tipped by 70.
    for (const double angle : {-112, -88, -64}) glove += capsule({0, -1}, polar(7, angle), 2.3);
    hand.paint(glove, kWool, {.outline = 1});
    hand.flat(capsule({-2, 2}, {2, 2}, 1.8), kWhite, 0.8);
}

void banana(const Canvas& canvas) {
    // No lean here, as the path itself is already drawn at its final angle.
    const Canvas held = canvas.at(kHand);
    held.paint(path("M-4 2C4 7 14 1 11-11L9-11C8-4 4-1-4 0Z"), kYellow, kItem);
    held.stroke(path("M2 2Q9 0 10-7"), kYellow.shade, 0.7);
    held.flat(capsule({10, -11}, {9.8, -12.4}, 1.8), kWood.shade, 0.7);
    drawFist(canvas);
}

void lollipop(const Canvas& canvas) {
    const Canvas held = inHand(canvas, 42);
    held.flat(capsule({0, 5}, {0, -6}, 1.6), kCream, 0.9);
    held.flat(circle({0, -9.4}, 5.2), kWhite, kItemOutline);
    Points swirl;
    // Radius and angle grow together: step 12 completes a turn at radius 2.4, and step 22 ends at
    // 4.4. With half the stroke width added that is 5.1, just inside the disc of 5.2.
    for (int step = 0; step <= 22; ++step) swirl.push_back(Point{0, -9.4} + polar(0.2 * step, 30 * step));
    held.stroke(curve(swirl), kPink.shade, 1.4);
    drawFist(canvas);
}

void boxingGlove(const Canvas& canvas) {
    // The glove replaces the fist, so the sleeve is drawn directly and first, leaving its end
    // under the cuff.
    drawSleeve(canvas);
    const Canvas hand = inHand(canvas, 72);
    hand.paint(ellipse({0, -5.6}, 5.4, 6), kRed, kShinyItem);
    hand.paint(ellipse({-4.2, -3.6}, 2, 3, -15), kRed, kTrim);
    hand.paint(box({-3.8, -0.8, 7.6, 3.2}, 1.2), kWool, kTrim);
}

void sword(const Canvas& canvas) {
    const Canvas held = inHand(canvas, 36);
    held.paint(polygon({{-2.2, -4}, {-2.4, -15}, {0, -19.5}, {2.4, -15}, {2.2, -4}}), kSilver, kItem);
    held.stroke(line({{0, -5}, {0, -15}}), kSilver.shade, 0.7);
    // Nothing joins the guard at y = -4.2 to the pommel at 4.4, because the fist, 3.1 in radius,
    // covers that stretch.
    held.paint(capsule({-4, -4.2}, {4, -4.2}, 2.2) + circle({0, 4.4}, 1.8), kGold, kTrim);
    drawFist(canvas);
}

void melon(const Canvas& canvas) {
    const Canvas held = canvas.at(kHand + Point{4.4, -1.8}).rotated(25);
    held.paint(circle({}, 6.6), kRind, kShinyItem);
    // The curved stripe is mirrored about the melon's centre, while the straight one is added
    // after `paired()` because it lies on the axis already.
    held.stroke(path("M1-6.2Q7 0 1 6.2").paired() + path("M0-6.2V6.2"), kRind.shade, 1.1);
    drawFist(canvas);
}

void magicWand(const Canvas& canvas) {
    const Canvas held = inHand(canvas, 30);
    held.flat(capsule({0, 5}, {0, -9}, 1.8), kViolet.base, 0.9);
    held.paint(star({0, -11.6}, 6.2, 3, 5, 1), kGold, kItem);
    held.flat(star({6, -6.4}, 2, 0.8, 4), kWhite, 0.5);
    drawFist(canvas);
}

void iceCream(const Canvas& canvas) {
    const Canvas held = inHand(canvas, 34);
    // The wafer goes first and the scoops follow from top to bottom, so that each lower one
    // overlaps the one above and the drips hang over the wafer's rim at y = -6.
    held.paint(polygon({{-4, -6}, {4, -6}, {0, 7}}, 1), kWafer, kItem);
    held.flat(circle({0, -16.6}, 1.6), kRed.base, 0.8);
    held.paint(circle({0, -12}, 3.6), kTeal, kTrim);
    held.paint(ellipse({0, -8}, 4.6, 3) + circle({3, -6}, 1.8).paired() + circle({0, -5.6}, 1.8), kPink,
               kTrim);
    drawFist(canvas);
}

}  // namespace

// The type comes from an earlier declaration of kArms, which has to agree with this list.
// Inserting or reordering entries changes the position of those that follow.
const decltype(kArms) kArms{openHand, banana, lollipop, boxingGlove, sword, melon, magicWand, iceCream};

}  // namespace tufflo::art::flap

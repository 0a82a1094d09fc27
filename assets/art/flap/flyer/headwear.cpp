// Hats. Each is drawn upright, standing on y = 0, and put on at a jaunty angle above the eyes.

#include "art/flap/flyer/wardrobe.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Tones kLeather{rgb(0xd9553f), rgb(0xa83a38)};
constexpr Tones kStraw{rgb(0xf7d774), rgb(0xdba748)};
constexpr Tones kFelt{rgb(0x55496e), rgb(0x3f3355)};
constexpr Tones kWizardCloth{rgb(0x6c5ce0), rgb(0x4a3cae)};
// The third tone is given as white here, where the other cloths in this file leave it to the
// default.
constexpr Tones kLens{rgb(0x9fe8ff), rgb(0x5dbbe8), kWhite};

Canvas onHead(const Canvas& canvas) {
    // Rotating first swings the hat around the body's centre, so it leans and slides along the
    // head together: its origin lands near {-1.3, -8.9}. Moving first would tilt it on the spot.
    return canvas.rotated(-8).at({0, -9});
}

Shape dome(double halfWidth, double height) {
    return path("M-1 0C-1-1.33 1-1.33 1 0Q0-.14-1 0Z").scaled(halfWidth, height);
}

/// A band that follows the brow.
Shape band(double halfWidth, double thickness) {
    // The middle lies 1 above the ends whatever the width, so it suits bands of roughly a head's
    // width.
    return curve({{-halfWidth, 0}, {0, -1}, {halfWidth, 0}}).thickened(thickness);
}

void flyingCap(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    head.paint(dome(12.5, 9.5), kLeather, kItem);
    head.stroke(path("M-4-8.6Q-7-5-7-1"), kLeather.shade, 0.8);
    head.flat(band(11.4, 2.4).moved({0, -1}), kCream, 0.9);
    // The goggles sit right of centre, like the face. The lens further forward comes first; the
    // rims are 7 apart and 3.7 in radius, so the nearer one overlaps it a little.
    for (const Point glass : {Point{8.4, -4}, {1.4, -4.4}}) {
        head.flat(circle(glass, 3.7), kGold.base, 0.9);
        head.paint(circle(glass, 2.4), kLens, {.outline = 0.4, .highlight = Highlight::spot});
    }
}

void baseballCap(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    // Drawn before the dome, whose top at -10.5 hides the lower half of the button.
    head.flat(circle({0, -10.6}, 1.5), kYellow.base, 0.9);
    head.paint(dome(12, 10.5), kBlue, kItem);
    // The clip repeats the dome's numbers from the line above, and both must change together or
    // the white panel will no longer fit the cap.
    head.inside(dome(12, 10.5)).fill(ellipse({6, -2}, 6, 8), kWhite);
    head.fill(star({5.2, -5}, 2.8, 1.3), kRed.base);
    head.paint(path("M1-1Q12-4 21 0Q20 2.4 13 1Q7-.4 1 .2Z"), kYellow, kItem);
}

void strawHat(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    head.paint(ellipse({0, -1.6}, 19, 3.2), kStraw, kItem);
    const Shape crown = path("M-9-2.5C-10-15 10-15 9-2.5Q0-.5-9-2.5Z");
    head.paint(crown, kStraw, kItem);
    // The ribbon is a plain box wider than the crown; clipping gives it the crown's sides. The
    // other hats with a ribbon work the same way.
    head.inside(crown).fill(box({-10, -5.4, 20, 5}), kTeal.shade);
    head.stroke(path("M-4-10L-5-7.4M0-10.6V-7.6M4-10L5-7.4M-15-2L-13-1M15-2L13-1"), kStraw.shade, 0.7);
}

void partyHat(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    const Shape cone = polygon({{-8.5, -1}, {0, -18}, {8.5, -1}}, 1);
    head.paint(cone, kTeal, kItem);
    head.inside(cone).stroke(path("M-9-2L9-8M-9-8L9-14"), kYellow.base, 2.4);
    head.paint(puff({0, -17}, 3.2, 3.2, 6), kPink, kTrim);
    Shape frill;
    // Five discs 4 apart and 2.4 in radius overlap into a ruffle, which is painted last to cover
    // the cone's lower edge.
    for (double x = -8; x <= 8; x += 4) frill += circle({x, -1.4}, 2.4);
    head.paint(frill, kPink, kTrim);
}

void drawBlossom(const Canvas& canvas, Point at, double radius, Color petals) {
    Shape flower;
    for (int petal = 0; petal < 5; ++petal)
        flower += circle(at + polar(radius * 0.56, 72 * petal - 90), radius * 0.46);
    canvas.flat(flower, petals, 0.9);
    canvas.flat(circle(at, radius * 0.3), kOrange.base, 0.4);
}

void garland(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    // Only the leaves are mirrored; the band is symmetrical already and is added after `paired()`.
    head.paint((leaf({8, -2}, {18, -3}, 5) + leaf({3, -3}, {9, -12}, 5)).paired() + band(10, 3), kGreen,
               kTrim);
    drawBlossom(head, {-9, -2}, 4.4, kWhite);
    drawBlossom(head, {9, -2}, 4.4, kYellow.base);
    // The largest blossom goes last because it overlaps the two beside it.
    drawBlossom(head, {0, -4.6}, 5.8, kPink.base);
}

void crown(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    // The red lining goes first and shows above the dips between the points, which come down to y
    // = -6.
    head.paint(dome(8.5, 10), kRed, kTrim);
    const Shape points =
        polygon({{-9.5, -1}, {-12, -12}, {-5, -6}, {0, -14}, {5, -6}, {12, -12}, {9.5, -1}}, 0.8);
    head.paint(points + circle({12, -12}, 1.7).paired() + circle({0, -14.4}, 1.9), kGold, kItem);
    head.flat(star({0, -6.4}, 2.8, 1.8, 4), kBlue.base, 0.5);
    head.paint(band(9.4, 3), kWool, kTrim);
    for (const double x : {-6, 0, 6}) head.fill(circle({x, -0.8}, 0.6), kPlum);
}

void pirateHat(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    const Shape hat = path("M-18-4Q-11-5-9-11Q0-19 9-11Q11-5 18-4Q16 1 10 0Q0-2-10 0Q-16 1-18-4Z");
    head.paint(hat, kFelt, kItem);
    // Stroking the hat's own outline inside its clip leaves just the inner half of the width, a
    // gold trim 1 wide.
    head.inside(hat).stroke(hat, kGold.base, 2);
    // Mirroring one bone makes a cross that meets at y = -6.1, where the jaw of the skull then
    // covers it.
    head.stroke(path("M-4.4-8.4L4.4-3.8").paired(), kWhite, 1.1);
    head.flat(circle({0, -8.6}, 2.9) + box({-1.6, -7, 3.2, 2.6}, 0.6), kWhite, 0.4, kFelt.shade);
    head.fill(circle({1.15, -8.4}, 0.8).paired(), kPlum);
}

void chefHat(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    // The puffs come before the band, which hides their lower edge and the box that joins them.
    head.paint(circle({7, -11}, 5.4).paired() + circle({0, -13}, 6) + box({-8, -10, 16, 8}), kWool, kItem);
    head.stroke(path("M3.4-5Q3.2-8 4.4-10").paired(), kSilver.shade, 0.9);
    head.paint(box({-9.4, -4.4, 18.8, 4.4}, 1.5), kWool, kTrim);
}

void vikingHelmet(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    // The horns' roots lie at x = 7 to 8, within the helmet's half width of 11.5, so the dome
    // painted next hides them.
    head.paint(path("M8-2C17-2 20-9 16-17C15-11 13-8 7-8Z").paired(), kCream, kItem);
    head.paint(dome(11.5, 11), kStone, kShinyItem);
    head.flat(box({-1.5, -11.4, 3, 10}, 1), kOrange.base, 0.7);
    head.paint(band(10.6, 3.2), kOrange, kTrim);
    for (const double x : {-8, -3, 3, 8}) head.fill(circle({x, -0.8}, 0.7), kCream);
}

void wizardHat(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    head.paint(ellipse({0, -1.4}, 16.5, 2.8), kWizardCloth, kItem);
    const Shape cone = path("M-8.5-2Q-6-9-5-14Q-9-15-13-12Q-10-21-1-19.4Q4-17 8.5-2Q0 0-8.5-2Z");
    head.paint(cone, kWizardCloth, kItem);
    head.inside(cone).fill(box({-10, -4.4, 20, 4}), kGold.base);
    head.fill(star({1, -9}, 3.2, 1.4) + star({-2, -15.4}, 1.8, 0.8), kGold.light);
    // Sits at the bent tip of the cone, near {-13, -12}, and has to move with it.
    head.flat(circle({-13, -11.4}, 1.6), kGold.base, 0.8);
}

void bobbleHat(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    head.paint(puff({-1, -14.6}, 4.4, 4.4, 7), kWool, kItem);
    head.paint(dome(11.5, 12.5), kGreen, kItem);
    // The relative steps run from x = -12 to 12, a little wider than the hat, so the clip ends the
    // zigzag at the edge with no gap.
    head.inside(dome(11.5, 12.5)).stroke(path("M-12-5l3-3l3 3l3-3l3 3l3-3l3 3l3-3l3 3"), kWhite, 1.3);
    head.paint(band(10.6, 4), kRed, kTrim);
    for (double x = -9; x <= 9; x += 3) head.stroke(line({{x, -1.8}, {x, 0.6}}), kRed.shade, 0.7);
}

void topHat(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    const Shape stack = polygon({{-7.5, -1}, {-9.2, -18}, {9.2, -18}, {7.5, -1}}, 2);
    head.paint(stack, kFelt, kItem);
    head.stroke(line({{-5.6, -15}, {-5, -9}}), kFelt.light, 1.4);
    head.inside(stack).fill(box({-10, -6.6, 20, 4.4}), kRed.base);
    // Here the brim follows the stack and covers its foot, unlike the straw hat, whose crown is
    // set down on the brim.
    head.paint(curve({{-13.5, -2.4}, {-8, -1}, {8, -1}, {13.5, -2.4}}).thickened(2.4), kFelt, kItem);
}

void pineappleHat(const Canvas& canvas) {
    const Canvas head = onHead(canvas);
    const Shape sprout = leaf({0, -8}, {10, -16}, 4.5, -1) + leaf({0, -8}, {4.6, -20}, 4.5);
    head.paint(sprout.paired(), kGreen, kTrim);
    const Shape fruit = dome(11.5, 11.5);
    head.paint(fruit, kOrange, kItem);
    for (double x = -20; x < 12; x += 5.5) {
        head.inside(fruit).stroke(line({{x, 0}, {x + 12, -12}}).paired(), kOrange.shade, 0.8);
    }
    head.paint(band(10.6, 2.2), kYellow, kTrim);
}

}  // namespace

// The type comes from an earlier declaration. Append new hats at the end to keep the existing
// positions.
const decltype(kHeadwear) kHeadwear{flyingCap, baseballCap, strawHat,    partyHat,     garland,
                                    crown,     pirateHat,   chefHat,     vikingHelmet, wizardHat,
                                    bobbleHat, topHat,      pineappleHat};

}  // namespace tufflo::art::flap

// Wings, which lie on the flyer's side, and packs, which show from behind its back.

#include "art/flap/flyer/wardrobe.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Tones kBatSkin{rgb(0x8a63c9), rgb(0x5f439c)};
constexpr Tones kShell{rgb(0x57a85a), rgb(0x357a48)};
constexpr Tones kGauze{rgb(0xd2f6ff), rgb(0x9bdcf2), kWhite};

/// The view in which a wing points left from its root, which lies clear of the ear and the face.
Canvas atShoulder(const Canvas& canvas) {
    // The move comes first, so the turn is about the shoulder and not about the flyer's centre. A
    // tip drawn at {-18, 0} lands near {-26.9, 3.1}, a little above the shoulder's 5.
    return canvas.at({-9, 5}).rotated(6);
}

/// Long feathers that fan out from the shoulder, the longest on top.
void drawPlumes(const Canvas& wing, const Tones& tones, double length, double width) {
    for (int plume = 2; plume >= 0; --plume) {
        // A length of 22 gives plumes of 16.8 at 152 degrees, 19.4 at 174 and 22 at 196. Counting
        // down paints the top one last, over the others.
        wing.paint(leaf({1, 0}, polar(length - 2.6 * plume, 196 - 22 * plume), width, -1), tones, kTrim);
    }
}

/// Points down from the origin.
void drawExhaust(const Canvas& canvas) {
    const Shape flame = path("M-3 0Q-5 5 0 11Q5 5 3 0Z");
    canvas.flat(flame, kOrange.base, 0.9);
    canvas.fill(flame.scaled(0.58), kGold.light);
}

void palmLeaf(const Canvas& canvas) {
    const Canvas wing = atShoulder(canvas);
    wing.paint(leaf({1, 0}, {-18, 4.5}, 7, -1), kLeaf, kItem);
    wing.paint(leaf({1, 0}, {-21.5, -7}, 10.5, -1), kGreen, kItem);
    wing.stroke(path("M0 0Q-9 0-18-5.4M-6-.4L-9-4.4M-11-2L-13-5.6M-6-.4L-10 2M-11-2L-15-1"), kGreen.shade,
                0.7);
}

void bananaBasket(const Canvas& canvas) {
    const Canvas back = canvas.at({-17.4, 3}).rotated(-12);
    // The middle banana comes last so that it lies in front. All three grow from {0, 0}, below the
    // basket's upper edge at -5, so the basket painted next hides their lower ends.
    for (const double angle : {-28, 18, -4}) {
        back.rotated(angle).paint(leaf({0, 0}, {-1, -17}, 4.6, -1.6), kYellow, kTrim);
    }
    const Shape basket = polygon({{-8, -5}, {9, -5}, {8, 9}, {-6, 9}}, 3);
    back.paint(basket, kWood, kItem);
    back.inside(basket).stroke(path("M-9 0H9M-9 4.4H9M-4-5V9M0-5V9M4-5V9"), kWood.shade, 0.8);
    back.flat(capsule({-7.6, -4.6}, {8, -4.6}, 2.8), kWood.light, 0.9);
}

void cape(const Canvas& canvas) {
    canvas.paint(path("M-4-7C-14-4-20-13-29-10Q-25-5-29.6-1Q-25 3-28 9Q-22 9-22 14C-14 10-10 12-3 9Z"), kRed,
                 kItem);
    canvas.stroke(path("M-14-2Q-20-5-25-6M-14 6Q-19 6-23 9"), kRed.shade, 1);
    canvas.fill(star({-22, 1.4}, 3.6, 1.7), kGold.base);
}

void jetpack(const Canvas& canvas) {
    for (const double x : {-22.4, -15.0}) {
        const Canvas tank = canvas.at({x, 0}).rotated(12);
        // Flame, nozzle and hull go down in this order, so that each hides the upper end of the
        // one before it.
        drawExhaust(tank.at({0, 9}));
        tank.flat(polygon({{-2, 5}, {2, 5}, {3.4, 9.4}, {-3.4, 9.4}}), kStone.shade, 0.9);
        const Shape hull = capsule({0, -8}, {0, 3}, 8);
        tank.paint(hull, kSilver, kItem);
        tank.inside(hull).fill(box({-5, -13, 10, 6}) + box({-5, 0, 10, 2}), kRed.base);
    }
}

void drawBalloon(const Canvas& canvas, Point at, const Tones& tones) {
    constexpr Point kKnot{-11, 5};
    // A balloon is drawn upright with its tail towards +y. Turning it by the string's angle plus
    // 90 points the tail back at the knot: for {-16.5, -21} the string runs at about -102 degrees,
    // so the balloon leans by -12.
    const Canvas balloon = canvas.at(at).rotated((at - kKnot).angle() + 90);
    // The string runs on to the balloon's centre, where the balloon painted after it covers the
    // end.
    canvas.stroke(line({kKnot, at}), kPlum, 0.8);
    balloon.paint(ellipse({}, 5.2, 6.2) + polygon({{0, 5}, {1.6, 7.8}, {-1.6, 7.8}}), tones, kShinyItem);
}

void balloons(const Canvas& canvas) {
    drawBalloon(canvas, {-16.5, -21}, kYellow);
    drawBalloon(canvas, {-23.2, -5}, kBlue);
    drawBalloon(canvas, {-22.4, -16}, kRed);
}

void featherWing(const Canvas& canvas) {
    const Canvas wing = atShoulder(canvas);
    const Shape coverts = puff({-4.6, -0.4}, 6.4, 4.6, 7, 1);
    for (int plume = 3; plume >= 0; --plume) {
        // The feathers grow from 11.7 at 147 degrees to 19.5 at 204, and the longest is painted
        // last. The coverts have to follow the loop, because they hide the roots.
        wing.paint(capsule({-1, 0}, polar(19.5 - 2.6 * plume, 204 - 19 * plume), 3, 5.4), kWool, kTrim);
    }
    wing.paint(coverts, kWool, {.outline = 0.7});
}

void batWing(const Canvas& canvas) {
    const Canvas wing = atShoulder(canvas);
    wing.paint(path("M1 0Q-5-3-10-11Q-17.4-10-20.6-2Q-16.4-4-15.6 3Q-11 0-9 7Q-5 2 0 3Z"), kBatSkin, kItem);
    wing.stroke(path("M-10-10Q-14-5-16 2M-10-10Q-9-2-9 6"), kPlum, 0.8);
    wing.flat(polygon({{-11.4, -10.6}, {-9.6, -14}, {-8.8, -10}}), kCream, 0.7);
}

void turtleShell(const Canvas& canvas) {
    const Shape shell = ellipse({-12, 2}, 15, 14);
    canvas.paint(shell, kShell, kItem);
    const Shape plates =
        path("M-28-3L-21-2L-17-8L-19-13M-21-2V6L-28 7M-21 6L-17 12L-19 17M-17-8H-9M-17 12H-9");
    canvas.inside(shell).stroke(plates, kBamboo.light, 1.1);
    // An arc of radius 14.6 about the flyer's own centre follows the ball's rim at 14, so the band
    // still fits when the flyer turns. It runs from 105 to 250 degrees, the flyer's left, and goes
    // over the shell painted before it.
    canvas.paint(arc({}, 14.6, 105, 250).thickened(4), kSand, kTrim);
}

void firework(const Canvas& canvas) {
    const Canvas rocket = canvas.at({-18.5, -3}).rotated(18);
    drawExhaust(rocket.at({0, 11}));
    rocket.paint(polygon({{4, 3}, {8.4, 12}, {3, 10}}, 0.8).paired(), kGold, kTrim);
    const Shape tube = box({-5, -11, 10, 22}, 1.5);
    rocket.paint(tube, kWool, kItem);
    // Stripes are centred on -8, -1, 6 and 13. The last centre is below the tube's end at 11, but
    // the stripe rises to the right, so a corner of it still shows; inside trims the rest.
    for (double y = -8; y < 14; y += 7)
        rocket.inside(tube).stroke(line({{-6, y + 2}, {6, y - 2}}), kRed.base, 3.2);
    rocket.paint(polygon({{-7, -10}, {0, -22}, {7, -10}}, 1.4), kBlue, kItem);
}

void windUpKey(const Canvas& canvas) {
    const Canvas back = canvas.at({1.2, 0}).rotated(-6);
    back.paint(box({-22, -2, 12, 4}) + box({-18, -4, 5, 8}, 1), kSilver, kItem);
    // The parts are added into one shape so that a single outline runs round the bow; painted one
    // by one, they would show lines across the joints.
    const Shape bow =
        ring({-24.4, -6}, 5.8, 2.8) + ring({-24.4, 6}, 5.8, 2.8) + box({-26.4, -2.4, 6, 4.8}, 1);
    back.paint(bow, kGold, kItem);
}

void parasol(const Canvas& canvas) {
    const Canvas shade = canvas.at({-17, -13}).rotated(-48);
    // The canopy's top is at about -9.9, so a stick that begins at -12 leaves a tip standing out
    // above it. The canopy is painted afterwards and covers the stretch beneath.
    shade.flat(capsule({0, -12}, {0, 12}, 1.8), kWood.base, 0.9);
    const Shape canopy = path("M-14 1C-12-13.5 12-13.5 14 1Q9-2 5 1Q0-2-5 1Q-9-2-14 1Z");
    shade.paint(canopy, kPink, kItem);
    shade.inside(canopy).flat(path("M0-10.4Q-5-6-5 2H5Q5-6 0-10.4Z"), kWhite, 0.5);
}

void butterflyWings(const Canvas& canvas) {
    const Shape upper = path("M-8 1C-10-14-22-24-28-19C-33-12-26 0-8 1Z");
    const Shape lower = path("M-8 1C-20-2-30 3-28 11C-25 18-13 14-8 1Z");
    canvas.paint(lower, kOrange, kItem);
    canvas.paint(upper, kBlue, kItem);
    canvas.flat(ellipse({-23, -13}, 3, 4, -35), kYellow.base, 0.6);
    canvas.fill(circle({-22.4, -5.4}, 1.3) + circle({-16.6, -14}, 1.2) + circle({-23, 8.4}, 2.6), kWhite);
}

void propellerPack(const Canvas& canvas) {
    const Canvas hub = canvas.at({-26, 1});
    hub.fill(ellipse({}, 4.6, 17), kWhite.faded(0.4));
    hub.paint(capsule({}, {-0.8, -12.6}, 1.6, 4.4) + capsule({}, {0.8, 12.6}, 1.6, 4.4), kYellow, kTrim);
    canvas.paint(path("M-10-7Q-22-7-24-2V4Q-22 9-10 9Z"), kTeal, kItem);
    canvas.stroke(path("M-21 2H-17M-20 5H-16"), kPlum, 0.8);
    // The cap spans x from -28.8 to -23.2. Painted last, it covers both the roots of the blades at
    // -26 and the edge of the housing at -24.
    hub.paint(circle({}, 2.8), kRed, kTrim);
}

void dragonflyWings(const Canvas& canvas) {
    for (const double angle : {-14, 20}) {
        // With the shoulder's own 6 degrees the wings stand at -8 and 26. The second is the upper
        // one and overlaps the lower; the joint painted after the loop covers both roots.
        const Canvas wing = atShoulder(canvas).rotated(angle);
        wing.paint(capsule({}, {-17, 0}, 1.6, 7.4), kGauze, {.outline = 1});
        wing.stroke(path("M-1 0H-19M-8 0L-11-2.4M-13 0L-16-3M-10 0L-13 2.6M-15 0L-18 2.6"), kBlue.base, 0.5);
    }
    atShoulder(canvas).paint(circle({}, 2.2), kTeal, kTrim);
}

void aeroplaneWing(const Canvas& canvas) {
    const Canvas wing = atShoulder(canvas);
    wing.paint(capsule({-13, 5}, {-6, 5.6}, 3.4, 5), kStone, kTrim);
    const Shape blade = polygon({{2, -2.4}, {-20, -11}, {-22, -5}, {-12, 3.4}, {1, 3.4}}, 2.4);
    wing.paint(blade, kSilver, kItem);
    wing.inside(blade).stroke(line({{-18, -13}, {-21.4, -2}}), kRed.base, 5);
    wing.fill(circle({-9.6, -1.6}, 3.2), kBlue.shade);
    wing.fill(star({-9.6, -1.6}, 2.8, 1.2), kWhite);
}

void phoenixWing(const Canvas& canvas) {
    const Canvas wing = atShoulder(canvas);
    wing.paint(path("M0 0C-8-8-14-6-17-17C-22-10-18-3-10 2Z"), kRed, kTrim);
    drawPlumes(wing, kRed, 22, 7.5);
    // The same fan again, 6.5 shorter in each plume, so the red tips stay visible beyond the
    // orange. In the other order the red plumes would cover it.
    drawPlumes(wing, kOrange, 15.5, 6);
    wing.paint(leaf({2, 0}, {-9, -1}, 6), kGold, kTrim);
}

}  // namespace

// Other code picks wings by their place here: 0 is the default outfit's, and the full version's
// picture uses 11, 14 and 15. Inserting or moving an entry changes those pictures too. A list that
// is too short still compiles and ends in null items.
const decltype(kWings) kWings{palmLeaf,      bananaBasket,   cape,          jetpack,
                              balloons,      featherWing,    batWing,       turtleShell,
                              firework,      windUpKey,      parasol,       butterflyWings,
                              propellerPack, dragonflyWings, aeroplaneWing, phoenixWing};

}  // namespace tufflo::art::flap

// Tails, which grow from behind the body, and shoes, which dangle in front of it.

#include "art/flap/flyer/wardrobe.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Tones kTailFur{rgb(0x9c6236), rgb(0x7a472c)};
constexpr Tones kFoxFur{rgb(0xf58a3a), rgb(0xd05f2b)};

/// The view in which a tail points left from its root, into the frame's corner where there is most room.
Canvas atRump(const Canvas& canvas) {
    // The turn comes first, so the root swings around the body's centre and lands near {-7.1,
    // 7.1}. Leftwards in this view is then down and to the left in the frame.
    return canvas.rotated(-45).at({-10, 0});
}

/// Draws both legs, and a shoe with its ankle at the origin and its toe to the right on each.
void drawPair(const Canvas& canvas, Item shoe) {
    // Each leg is turned about the body's centre, so it leaves the body at right angles to a
    // circle and its shoe tilts with it. The ankles land near {-2.7, 15.4} and {-10.8, 11.2}. The
    // leg runs 0.4 past the ankle, so a shoe has to cover the origin to hide its end.
    for (const double angle : {10, 44}) {
        const Canvas leg = canvas.rotated(angle);
        leg.stroke(line({{0, 13}, {0, 16}}), kPlum, 3);
        shoe(leg.at({0, 15.6}));
    }
}

void curlyTail(const Canvas& canvas) {
    // Drawn in the body's own coordinates, not through atRump, though its root at {-7, 8} is close
    // to the one used there.
    const Shape tail = path("M-7 8C-8 16-9.6 20.5-13.6 20.5C-20 20.5-20 12-15 12C-12.2 12-11.8 15.6-14 16");
    canvas.paint(tail.thickened(3.6, 2.6), kTailFur, {.outline = 1.1, .shade = 0.9});
}

void sneakers(const Canvas& canvas) {
    drawPair(canvas, [](const Canvas& foot) {
        foot.paint(path("M-3-.6H2Q2.6 1 4.6 1.4Q7 2 7 4.6H-3.4Z"), kRed, {.outline = 1});
        foot.flat(capsule({-3, 4.6}, {6.4, 4.6}, 1.8), kWhite, 0.7);
        foot.stroke(path("M1.8 1L.8 2M3.4 1.8L2.6 2.6"), kWhite, 0.7);
    });
}

void foxBrush(const Canvas& canvas) {
    const Canvas rump = atRump(canvas);
    const Shape brush = path("M0-2C-6-8-12-4-17-4C-18 0-16 2-14 3.4L-15 5C-9 8-4 6 0 2Z");
    rump.paint(brush, kFoxFur, kItem);
    // The jagged left edge of the fur meets white that runs on to x = -22, past the brush's tip;
    // the clip cuts it to shape.
    rump.inside(brush).fill(path("M-11-8L-9-3L-12-1L-9 1L-11.6 3L-10 9H-22V-8Z"), kWhite);
}

void dragonTail(const Canvas& canvas) {
    const Canvas rump = atRump(canvas);
    // The spines go first so that the tail covers their bases, and the barb goes last, over the
    // tail's thin end.
    rump.paint(polygon({{-3, -2}, {-6, -7.4}, {-7.6, -2}, {-10, -5}, {-11, 0}}), kOrange, kTrim);
    rump.paint(curve({{0, 0}, {-7, 1.2}, {-13, 0}}).thickened(9, 2.6), kGreen, kItem);
    rump.paint(polygon({{-11.4, -4}, {-19.6, -1}, {-12.6, 4}, {-13.4, 0}}, 0.6), kOrange, kTrim);
}

void fishTail(const Canvas& canvas) {
    const Canvas rump = atRump(canvas);
    rump.paint(leaf({-8, 0.6}, {-14.8, -5.4}, 6.4) + leaf({-8, -0.6}, {-15.8, 4.8}, 6.4), kViolet, kItem);
    rump.paint(capsule({0, 0}, {-9.6, 0}, 11, 4), kTeal, kItem);
    for (const Point scale : {Point{-4.4, -1.6}, {-4.4, 1.6}, {-7, 0}}) {
        // Angles 100 to 260 are centred on 180, so the scales bow towards the fin.
        rump.stroke(arc(scale, 1.5, 100, 260), kTeal.light, 0.7);
    }
}

void flippers(const Canvas& canvas) {
    drawPair(canvas, [](const Canvas& foot) {
        // Tips the toe up by 10 degrees, taking back some of the tilt the leg gives it.
        const Canvas fin = foot.rotated(-10);
        fin.paint(path("M-2.6-.4H2L10 1Q8 2.4 9.6 3.8Q7 4.6 7.6 6.8L-2 3.6Z"), kYellow, {.outline = 1});
        fin.stroke(path("M2.6 1.4L7.4 2.2M2.4 2.6L6.4 4.4"), kOrange.shade, 0.6);
        fin.flat(ellipse({0, 1.4}, 2.8, 2.2), kBlue.base, 0.7);
    });
}

void rainBoots(const Canvas& canvas) {
    drawPair(canvas, [](const Canvas& foot) {
        foot.paint(box({-2.6, -2, 5.2, 7.4}, 1) + box({-2.6, 1.6, 9, 4}, 2), kGreen, {.outline = 1});
        foot.stroke(line({{-2.4, 5.6}, {5.6, 5.6}}), kPlum, 1.3);
        foot.flat(capsule({-2.4, -1.8}, {2.4, -1.8}, 1.8), kYellow.base, 0.7);
    });
}

void peacockFan(const Canvas& canvas) {
    // The middle plume comes last and is larger, so it lies over the two at its sides. Turning
    // after atRump makes the fan spread from the root and not from the body's centre.
    for (const double angle : {-36, 36, 0}) {
        const Canvas plume = atRump(canvas).rotated(angle).scaled(angle == 0 ? 1.14 : 0.92);
        plume.paint(capsule({0, 0}, {-11, 0}, 2, 7.4), kTeal, {.outline = 1});
        plume.fill(ellipse({-11, 0}, 2.8, 2.4), kGold.base);
        plume.fill(circle({-10.8, 0}, 1.5), kBlue.shade);
    }
}

void rainbowTrail(const Canvas& canvas) {
    const Canvas rump = atRump(canvas);
    const Shape stripe = curve({{0, 0}, {-6, 1}, {-12, 0}});
    // The dark stroke serves as the outline. The four colours at y = -3, -1, 1 and 3 cover 4.1 to
    // either side, leaving a rim of 1.1 out of 5.2.
    rump.stroke(stripe, kPlum, 10.4);
    for (double y = -3; const Tones& tones : {kRed, kYellow, kGreen, kBlue}) {
        // Stripes are 2.2 wide but 2 apart, and the overlap of 0.2 keeps the dark stroke from
        // showing between them.
        rump.stroke(stripe.moved({0, y}), tones.base, 2.2);
        y += 2;
    }
    // The cloud hides the square ends of the stripes, so it has to come last.
    rump.paint(puff({-13.4, 0}, 3.8, 5.6, 6), kWool, kTrim);
}

void rollerSkates(const Canvas& canvas) {
    drawPair(canvas, [](const Canvas& foot) {
        foot.paint(box({-2.6, -2.4, 5, 5.6}, 1) + box({-2.6, 0, 8.6, 3.4}, 1.7), kPink, {.outline = 1});
        foot.fill(star({0, 0.2}, 1.7, 0.8), kWhite);
        for (const double x : {-1.0, 4.0}) foot.flat(circle({x, 4.8}, 1.4), kTeal.base, 0.8);
    });
}

}  // namespace

// Tails and shoes share one list, so an entry's position says nothing about which of the two it
// is.
const decltype(kTails) kTails{curlyTail, sneakers,  foxBrush,   dragonTail,   fishTail,
                              flippers,  rainBoots, peacockFan, rainbowTrail, rollerSkates};

}  // namespace tufflo::art::flap

/*
 * Draws the button signs in one shared style. Each sign builds its shapes around the origin and
 * passes them to stamp, which lays a dark copy slightly lower and paints the card over it. Parts
 * joined with + go through one stamp and share its edge and tones, while a part that needs its own
 * colour or must overlap another gets a later call. The order of calls is therefore the order of
 * layers, and details such as engraved lines have to follow the stamp they lie on. Nothing is kept
 * between calls.
 */
#include "art/common/glyphs.h"

#include "art/toolkit/toolkit.h"

namespace tufflo::art::glyph {

namespace {

using namespace palette;

// Both layers of a stamp use this outline, so the dark edge below stays even with the outline of
// the card.
constexpr double kEdge = 1.25;

/// Every sign is cut from the same thick card, which shows as a darker edge below it.
void stamp(const Canvas& canvas, const Shape& shape, const Tones& tones = kWool) {
    // y grows downwards, so this copy peeks out 0.7 units below the card. It has to be drawn first
    // or it would cover the face.
    canvas.flat(shape.moved({0, 0.7}), kPlum, kEdge);
    canvas.paint(shape, tones, {.outline = kEdge, .shade = 1.1});
}

void engrave(const Canvas& canvas, const Shape& lines) {
    canvas.stroke(lines, kPlum, 1.2);
}

// The tip is at x -10 and the shaft ends at x = tail: with a tail of 8.5 the box starts at -2 and
// is 10.5 wide. Starting the shaft at -2 tucks it under the head, whose back is at 1.
Shape arrow(double tail) {
    return polygon({{-10, 0}, {1, -10}, {1, 10}}, 2.4) + box({-2, -3.8, tail + 2, 7.6}, 2.2);
}

}  // namespace

void play(const Canvas& canvas) {
    stamp(canvas, polygon({{-7, -11}, {12, 0}, {-7, 11}}, 3.6));
}

void pause(const Canvas& canvas) {
    // One bar covers x 2.2 to 7.6 and paired adds its mirror image, which leaves a gap of 4.4
    // between them.
    stamp(canvas, box({2.2, -8.5, 5.4, 17}, 2).paired());
}

void skip(const Canvas& canvas) {
    stamp(canvas, polygon({{-9, -10}, {6, 0}, {-9, 10}}, 3) + box({4, -8.5, 4.6, 17}, 2));
}

void cross(const Canvas& canvas) {
    stamp(canvas, capsule({-5.8, -5.8}, {5.8, 5.8}, 5).paired());
}

void tick(const Canvas& canvas) {
    stamp(canvas, line({{-7, 0.5}, {-2.2, 5.5}, {7, -5.5}}).thickened(5));
}

void arrowLeft(const Canvas& canvas) {
    stamp(canvas, arrow(8.5));
}

void arrowRight(const Canvas& canvas) {
    stamp(canvas, arrow(8.5).mirrored());
}

void arrowUp(const Canvas& canvas) {
    // The shape is turned, not the canvas, so stamp still puts the dark edge at the bottom
    // whichever way the arrow points.
    stamp(canvas, arrow(8.5).rotated(90));
}

void arrowDown(const Canvas& canvas) {
    stamp(canvas, arrow(8.5).rotated(-90));
}

void longArrowLeft(const Canvas& canvas) {
    // Tip to tail this arrow runs from -10 to 24, so moving it 7 to the left centres it, from -17
    // to 17.
    stamp(canvas, arrow(24).moved({-7, 0}));
}

void again(const Canvas& canvas) {
    const Shape head = polygon({{-1, -12.8}, {6.8, -7.4}, {-1, -2}}, 1.6);
    // The arc ends at 270 degrees, straight above the centre, where the back of the head sits.
    // Joining them before the turn keeps the head on the end of the arc.
    stamp(canvas, (arc({}, 7.6, 5, 270).thickened(3.2, 4) + head).rotated(15).moved({0, 0.8}));
}

void home(const Canvas& canvas) {
    stamp(canvas, polygon({{0, -11}, {12.5, 1}, {-12.5, 1}}, 2.2) + box({-7.5, -1, 15, 10}, 1.8));
    // The door reaches y 10.5, past the foot of the walls at 9, so it runs into the card's edge,
    // which has the same colour.
    canvas.fill(box({-2.5, 2, 5, 8.5}, 2.4), kPlum);
}

void information(const Canvas& canvas) {
    stamp(canvas, circle({0, -7.6}, 2.8) + box({-2.5, -2.2, 5, 11}, 1.6) +
                      capsule({-3.2, -0.6}, {0, -0.6}, 3.2) + capsule({-3.6, 8}, {3.6, 8}, 3.2));
}

void question(const Canvas& canvas) {
    stamp(canvas,
          path("M-4.6-4.6C-4.6-10 5-10 5-4.6C5-1 0-1.5 0 1.8").thickened(4.2) + circle({0, 8.2}, 2.4));
}

void gear(const Canvas& canvas) {
    Shape wheel = ring({}, 7.6, 3.6);
    // The tooth is drawn pointing up and turned about the origin in steps of 45 degrees; the
    // eighth stands at 315, so the teeth close the circle without a repeat.
    for (int tooth = 0; tooth < 8; ++tooth) wheel += box({-2.2, -10.2, 4.4, 5}, 1.2).rotated(45 * tooth);
    stamp(canvas, wheel);
}

void notes(const Canvas& canvas) {
    stamp(canvas, ellipse({-6, 6.6}, 3.9, 3.1, -20) + ellipse({5, 4.4}, 3.9, 3.1, -20) +
                      capsule({-3.4, 6}, {-3.4, -6}, 2.6) + capsule({7.6, 4}, {7.6, -8}, 2.6) +
                      polygon({{-4.7, -7.6}, {8.9, -10.4}, {8.9, -5.4}, {-4.7, -2.6}}, 1.2));
}

void loudspeaker(const Canvas& canvas) {
    // The sound waves are bare arcs and need thickening to have a body; the horn is a filled
    // polygon already.
    stamp(canvas, polygon({{-10.5, -4}, {-6, -4}, {0.5, -10}, {0.5, 10}, {-6, 4}, {-10.5, 4}}, 1.6) +
                      (arc({1, 0}, 4.2, -40, 40) + arc({1, 0}, 8.8, -45, 45)).thickened(2.2));
}

void goldStar(const Canvas& canvas) {
    // A five-pointed star of radius 12 reaches 12 up but only about 9.7 down, so its centre is set
    // a little low to balance it.
    stamp(canvas, star({0, 0.8}, 12, 6, 5, 2), kGold);
}

void flag(const Canvas& canvas) {
    const Shape cloth = box({-6, -9, 16, 12}, 1);
    stamp(canvas, cloth + capsule({-7, -9}, {-7, 9}, 2.6));
    // Squares of 4 units tile the 16 by 12 cloth exactly. Square 5 is in column 1 and row 1, an
    // even sum, so it is filled.
    for (int square = 0; square < 12; ++square) {
        const int column = square % 4, row = square / 4;
        if ((column + row) % 2 == 0) canvas.fill(box({-6.0 + 4 * column, -9.0 + 4 * row, 4, 4}), kPlum);
    }
}

void gamepad(const Canvas& canvas) {
    stamp(canvas, box({-9, -6.5, 18, 10.5}, 4) + capsule({6.2, -2}, {8, 4}, 9, 7).paired());
    canvas.stroke(line({{-8, -1}, {-3, -1}}) + line({{-5.5, -3.5}, {-5.5, 1.5}}), kPlum, 1.8);
    canvas.fill(circle({7.2, -2.4}, 1.6), kRed.base);
    canvas.fill(circle({4.2, 0.4}, 1.6), kBlue.shade);
}

void cart(const Canvas& canvas) {
    stamp(canvas, polygon({{-6.5, -6}, {11, -6}, {8, 3.6}, {-4.5, 3.6}}, 1.8) +
                      line({{-10.5, -8.6}, {-7, -8.6}, {-4, 2}}).thickened(2.2) + circle({-2.6, 8}, 2.1) +
                      circle({6.2, 8}, 2.1));
    engrave(canvas, line({{-0.6, -3.2}, {-0.2, 0.8}}) + line({{4.6, -3.2}, {4, 0.8}}));
}

void die(const Canvas& canvas) {
    stamp(canvas, box(Box::around({}, 17, 17), 4).rotated(14));
    const Shape pips = (circle({4.2, -4.4}, 1.7) + circle({4.2, 4}, 1.7)).paired();
    // The pips must turn by the same 14 degrees as the card to stay in line with its sides. The
    // red one is close enough to the origin to do without.
    canvas.rotated(14).fill(pips, kPlum);
    canvas.fill(circle({0, -0.2}, 1.8), kRed.shade);
}

void trophy(const Canvas& canvas) {
    // The handles go first, in the darker gold, so that the cup covers their inner ends.
    stamp(canvas, path("M6-7C13-8 12 1 4 1").thickened(1.9).paired(), kGold.shade);
    stamp(canvas,
          path("M-7-9.5H7C7.5-1 5 2 1.6 3.4V7H-1.6V3.4C-5 2-7.5-1-7-9.5Z") + box({-5.5, 6.4, 11, 3.4}, 1.4),
          kGold);
    canvas.fill(star({0, -3.8}, 3.8, 1.9, 5, 0.5), kWhite);
}

void globe(const Canvas& canvas) {
    stamp(canvas, circle({}, 9.6));
    engrave(canvas, ellipse({}, 4.4, 9.8) + path("M-9-3.4Q0-2 9-3.4M-9 3.4Q0 4.8 9 3.4"));
}

void network(const Canvas& canvas) {
    const Point hub{-6, 0}, upper{5.6, -6.4}, lower{5.6, 6.4};
    // Listing the hub between the other two points makes one line draw both links.
    stamp(canvas, line({upper, hub, lower}).thickened(2.4) + circle(hub, 4) + circle(upper, 3.8) +
                      circle(lower, 3.8));
}

void speechBubble(const Canvas& canvas) {
    stamp(canvas, box({-10.5, -8.5, 21, 14.5}, 5.5) + polygon({{-6, 4}, {1.5, 4}, {-7, 11}}, 1.2));
    for (const double x : {-5, 0, 5}) canvas.fill(circle({x, -1.5}, 1.6), kPlum);
}

void envelope(const Canvas& canvas) {
    stamp(canvas, box(Box::around({}, 21, 15), 2.2));
    engrave(canvas, line({{-10, -7}, {0, 1.5}, {10, -7}}) + line({{3.6, -1.4}, {10, 7}}).paired());
    canvas.flat(heart({0, 1.2}, 5.4), kRed.base, 0.7);
}

void person(const Canvas& canvas) {
    stamp(canvas, path("M-7.5 8C-7.5-1 7.5-1 7.5 8Q7.5 9.5 6 9.5H-6Q-7.5 9.5-7.5 8Z"));
    // A stamp of its own gives the head an edge where it overlaps the shoulders.
    stamp(canvas, circle({0, -4.4}, 4.7));
}

void friends(const Canvas& canvas) {
    // The smaller figure is drawn first so that the larger one stands in front of it.
    person(canvas.at({5, -1.2}).scaled(0.82));
    person(canvas.at({-3.6, 0.4}).scaled(0.95));
}

void megaphone(const Canvas& canvas) {
    // Here the canvas itself is turned, so the dark edge tilts with the megaphone, unlike that of
    // the arrows.
    const Canvas raised = canvas.at({-1, 0}).rotated(-14);
    stamp(raised, capsule({-4.6, 2}, {-3.6, 8}, 3.4));
    stamp(raised, polygon({{-10, -3.2}, {-4, -3.2}, {6, -9}, {6, 9}, {-4, 3.2}, {-10, 3.2}}, 1.8));
    engrave(raised, line({{-4, -3.2}, {-4, 3.2}}));
    stamp(raised,
          (line({{9.6, 0}, {12, 0}}) + line({{9.4, -5}, {11.4, -6.4}}) + line({{9.4, 5}, {11.4, 6.4}}))
              .thickened(1.6),
          kGold);
}

void padlock(const Canvas& canvas) {
    stamp(canvas, path("M-4.6 0V-4.4C-4.6-10.6 4.6-10.6 4.6-4.4V0").thickened(2.6), kSilver);
    // The body starts at y -2.4 and hides the ends of the shackle, which come down to 0.
    stamp(canvas, box({-8, -2.4, 16, 12.4}, 3), kGold);
    canvas.fill(circle({0, 2.2}, 1.9) + capsule({0, 2}, {0, 6}, 1.8), kPlum);
}

}  // namespace tufflo::art::glyph

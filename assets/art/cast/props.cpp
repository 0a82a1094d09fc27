/*
 * Draws the things the monkeys hold or throw, each around the point where it is gripped or
 * centred. Sizes given by the caller scale the details too, and parts are layered so that later
 * shapes hide the joints of earlier ones.
 */
#include "art/cast/props.h"

namespace tufflo::art {

using namespace palette;

void drawMelon(const Canvas& canvas, double radius) {
    constexpr Color kStripe = rgb(0x1f7a45);
    const Shape rind = circle({}, radius);
    canvas.paint(rind, kMelonRind, {.outline = 1.4, .highlight = Highlight::none});
    // From here on the melon has a radius of 1 and paint stays within the rind. A stripe 0.2 wide
    // comes out 1.4 wide on a melon of radius 7.
    const Canvas skin = canvas.inside(rind).scaled(radius);
    for (const double bulge : {-0.78, -0.28, 0.28, 0.78}) {
        // The factors draw the stripes together at the poles and apart in the middle. The
        // outermost, 0.78, runs from x 0.12 at the top to about 0.82 below the middle.
        const Shape meridian = curve({{bulge * 0.15, -1},
                                      {bulge * 0.85, -0.55},
                                      {bulge * 0.92, -0.2},
                                      {bulge * 1.05, 0.15},
                                      {bulge * 0.8, 0.58},
                                      {bulge * 0.15, 1}});
        skin.stroke(meridian, kStripe, 0.2);
    }
    skin.fill(ellipse({-0.38, -0.5}, 0.28, 0.15, -35), kWhite.faded(0.75));
}

void drawMelonBomb(const Canvas& canvas, double radius) {
    // The fuse goes first, so that the melon covers its foot. Its scale never drops below 0.8,
    // which takes effect for a radius under 8.8; a bomb of 6.4 would otherwise get 0.58.
    drawFuse(canvas.at({0, -radius}).scaled(std::max(0.8, radius / 11)));
    drawMelon(canvas, radius);
}

void drawMelonSlice(const Canvas& canvas, double radius, double outline) {
    const Point tip{0, -radius * 0.55};
    // The three wedges share one tip and shrink from 1 to 0.86 to 0.76 of the radius, so rind and
    // cream show as bands along the curved edge only.
    canvas.flat(wedge(tip, radius, 55, 125), kLeaf.base, outline);
    canvas.fill(wedge(tip, radius * 0.86, 55, 125), kCream);
    canvas.fill(wedge(tip, radius * 0.76, 55, 125), kMelonFlesh.base);
    for (const Point seed : {polar(0.56, 74), polar(0.56, 106), polar(0.33, 90)})
        canvas.fill(ellipse(tip + seed * radius, radius * 0.04, radius * 0.07), kPlum);
}

void drawFuse(const Canvas& canvas, double flicker) {
    canvas.flat(curve({{0, -1}, {-0.3, -3.6}, {-2.6, -5.2}}).thickened(1.4), kSand.base, 0.9);
    canvas.paint(box({-2.6, -2.2, 5.2, 4}, 1), kSilver, {.outline = 1.1});
    // The spark turns about its own centre, so the flicker leaves the cord still.
    const Canvas spark = canvas.at({-4.6, -4.4}).rotated(flicker);
    spark.flat(star({}, 4.6, 2.4, 7), kGold.base, 0.7, kRed.base);
    spark.fill(circle({}, 1.7), kWhite);
}

void drawBell(const Canvas& canvas) {
    canvas.paint(capsule({0, -3}, {0, 4}, 2.6), kWood, {.outline = 1.2});
    // The clapper comes before the dome, whose rim hides its top.
    canvas.flat(circle({0.8, 14.6}, 1.8), kOrange.shade, 1.1);
    const Shape dome = path("M0,3 C5.6,3 4,9.5 6.4,12 L-6.4,12 C-4,9.5 -5.6,3 0,3Z");
    canvas.paint(dome + capsule({-6, 12.6}, {6, 12.6}, 2.4), kGold, {.outline = 1.3});
    canvas.stroke(path("M-1.6,5.2 Q-2.8,6.2 -2.9,9"), kWhite, 1);
    canvas.stroke(line({{-5, 11.3}, {5, 11.3}}), kOrange.shade, 0.6);
}

void drawStaff(const Canvas& canvas, double length) {
    const double end = length / 2;
    canvas.paint(capsule({0, -end}, {0, end}, 3), kWood, {.outline = 1.2});
    for (const double side : {-1, 1})
        canvas.paint(box(Box::around({0, side * (end - 1.5)}, 4, 6), 1.2), kGold, {.outline = 1.1});
}

}  // namespace tufflo::art

/*
 * Draws the features that give the cast its expressions. Eyes and mouths are built in unit
 * coordinates on a scaled canvas, so one set of shapes serves heads of different sizes. A pair of
 * eyes is a single left eye drawn twice, the second time mirrored, with gaze and glint corrected
 * so that both look and shine the same way. The signs over a head are drawn directly at their
 * final size.
 */
#include "art/cast/face.h"

namespace tufflo::art {

namespace {

using namespace palette;

// Eyes are drawn with a radius of 1 and mouths with a width of 2, and then scaled.
constexpr double kLash = 0.44;
constexpr double kLip = 0.36;

void drawEyeball(const Canvas& canvas, const Shape& ball, const EyeStyle& style, double pupil) {
    canvas.flat(ball, style.white, 0.24);
    // Painting inside the ball cuts the pupil off at the rim when the gaze pushes it far to one
    // side.
    canvas.inside(ball).fill(ellipse(style.gaze, pupil, pupil * 1.16), kPlum);
}

void drawGlint(const Canvas& canvas, Point place, double radius) {
    canvas.fill(circle(place, radius), kWhite);
}

// Twelve points, 55 degrees apart, wind outwards from a radius of 0.08 to 0.85. That is about one
// and two thirds turns, and it stays within the white ball of 1.15 behind it.
Shape spiral() {
    Points points;
    for (int step = 0; step <= 11; ++step) points.push_back(polar(0.08 + 0.07 * step, 55 * step));
    return curve(points);
}

/// `glintSide` keeps the light on the left of an eye that is drawn mirrored.
void drawUnitEye(const Canvas& canvas, Eyes eyes, const EyeStyle& style, double glintSide) {
    const Point glint = style.gaze + Point{0.24 * glintSide, -0.32};
    switch (eyes) {
        case Eyes::open:
            // An open eye has no white: the whole dark ellipse shifts with the gaze, and its two
            // glints shift with it.
            canvas.fill(ellipse(style.gaze, 0.86, 1.1), kPlum);
            drawGlint(canvas, glint + Point{0, -0.08}, 0.36);
            return drawGlint(canvas, style.gaze + Point{-0.28 * glintSide, 0.46}, 0.17);
        case Eyes::wide: return drawEyeball(canvas, ellipse({0, -0.1}, 1.08, 1.36), style, 0.36);
        case Eyes::fierce:
            drawEyeball(canvas, path("M-1,-0.85 L1,-0.2 C1.15,1.5 -1.4,1.6 -1,-0.85Z"), style, 0.52);
            drawGlint(canvas, glint + Point{0, 0.28}, 0.18);
            // The brow comes last and covers the slanted top of the ball. It is lower and thicker
            // at the nose end, which makes the frown.
            return canvas.fill(capsule({-1.25, -1.1}, {1.15, -0.3}, 0.42, 0.62), kPlum);
        case Eyes::happy: return canvas.stroke(path("M-0.85,0.35 Q0,-1.1 0.85,0.35"), kPlum, kLash);
        case Eyes::shut: return canvas.stroke(path("M-0.85,0.1 Q0,1.1 0.85,0.1"), kPlum, kLash);
        // The point of this chevron is towards the nose.
        case Eyes::squeezed: return canvas.stroke(line({{-0.7, -0.7}, {0.7, 0}, {-0.7, 0.7}}), kPlum, kLash);
        case Eyes::dizzy:
            canvas.flat(circle({}, 1.15), kWhite, 0.2);
            return canvas.stroke(spiral(), kPlum, 0.24);
    }
}

void drawOpenMouth(const Canvas& canvas, const Shape& opening) {
    canvas.flat(opening, kMouth, kLip * 0.7);
    // The tongue is centred on the lower edge of the opening, and the clipping leaves just its
    // upper part.
    canvas.inside(opening).fill(ellipse(opening.bounds().at(0.55, 1), 0.62, 0.52), kBlush);
}

void drawStars(const Canvas& canvas, double turn) {
    canvas.stroke(ellipse({}, 7, 2.2), kWhite.faded(0.8), 0.8);
    for (int i = 0; i < 3; ++i) {
        // The stars sit 120 degrees apart on a flattened ring. Those lower in the picture pass for
        // nearer and are drawn larger, with sizes from 1.9 to 2.9.
        const Point place = polar(1, turn + 120 * i);
        const double size = 2.4 + 0.5 * place.y;
        canvas.flat(star({7 * place.x, 2.2 * place.y}, size, size / 2, 5, 0.3), kGold.base, 0.7);
    }
}

void drawZed(const Canvas& canvas, Point centre, double size) {
    const Shape zed = line({{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}).scaled(size).rotated(-10).moved(centre);
    // The dark line is 1.5 wider than the white one over it, which leaves a rim of 0.75 on each
    // side whatever the size.
    canvas.stroke(zed, kPlum, size * 0.6 + 1.5);
    canvas.stroke(zed, kWhite, size * 0.6);
}

}  // namespace

void drawEye(const Canvas& canvas, Eyes eyes, const EyeStyle& style) {
    drawUnitEye(canvas.scaled(style.radius), eyes, style, -1);
}

void drawEyes(const Canvas& canvas, Eyes eyes, double gap, const EyeStyle& style) {
    constexpr double kSquint = 0.1;  // Pupils that lean towards the nose look friendly rather than blank.
    for (const double side : {1, -1}) {
        EyeStyle one = style;
        // Mirroring flips x, so the gaze is flipped beforehand to cancel it, while the squint is
        // not and stays towards the nose in both eyes. A gaze of 0.05 gives 0.15 for the left eye
        // and 0.05 for the mirrored right one.
        one.gaze.x = style.gaze.x * side + kSquint;
        drawUnitEye(canvas.scaled(side, 1).at({-gap, 0}).scaled(style.radius), eyes, one, -side);
    }
}

void drawMouth(const Canvas& canvas, Mouth mouth, double width) {
    // The unit mouth is 2 wide, hence half the width as the scale.
    const Canvas lips = canvas.scaled(width / 2);
    switch (mouth) {
        case Mouth::smile: return lips.stroke(path("M-0.85,0.1 Q0,1 0.85,0.1"), kPlum, kLip);
        case Mouth::grin:
            return drawOpenMouth(lips, path("M-0.95,0 Q0,0.25 0.95,0 C0.9,1.6 -0.9,1.6 -0.95,0Z"));
        case Mouth::gasp: return drawOpenMouth(lips, ellipse({0, 0.6}, 0.48, 0.62));
        case Mouth::munch:
            return lips.stroke(path("M-0.9,0.2 Q-0.45,0.9 0,0.2 Q0.45,0.9 0.9,0.2"), kPlum, kLip);
        case Mouth::wobble:
            return lips.stroke(path("M-1,0.6 Q-0.65,0 -0.33,0.5 T0.33,0.5 T1,0.6"), kPlum, kLip);
    }
}

void drawCheeks(const Canvas& canvas, double gap, double radius) {
    canvas.fill(ellipse({gap, 0}, radius, radius * 0.66).paired(), kBlush.faded(0.7));
}

void drawSign(const Canvas& canvas, Sign sign) {
    switch (sign) {
        case Sign::none: return;
        case Sign::stars: return drawStars(canvas, 20);
        // Turned by 60 degrees from the other sign, half the spacing of the stars, so alternating
        // the two makes them seem to circle.
        case Sign::moreStars: return drawStars(canvas, 80);
        case Sign::snore: return drawZed(canvas, {1, 1}, 1.5);
        case Sign::deepSnore: drawZed(canvas, {-1.5, 2}, 1.2); return drawZed(canvas, {4.5, -1.5}, 2);
        case Sign::sweat:
            return canvas.at({6, 1}).rotated(25).flat(path("M0,-3 C3.6,2.6 -3.6,2.6 0,-3Z"), kSky, 0.7);
    }
}

}  // namespace tufflo::art

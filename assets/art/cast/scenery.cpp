/*
 * Paints backdrops and props for side views. The y axis points down and the origin lies on the
 * ground, so whatever stands up has negative y. A landscape is built from back to front: sky,
 * rays, clouds, far hills with their trees, then the ground. Scattered things are placed by
 * generators with constant seeds, so adding or reordering a random draw moves everything drawn
 * after it. Moving props get their motion from a `phase` argument and keep no state between calls.
 */
#include "art/cast/scenery.h"

#include "art/cast/flowers.h"

namespace tufflo::art::scenery {

namespace {

using namespace palette;

constexpr double kHorizon = -14;
constexpr Tones kFreshGrass{rgb(0xb4ee5a), rgb(0x63b842)};

// A filled strip from a wavy ridge down to the bottom of `area`. A swing of -1 puts the ridge at
// `top`, and a swing of 1 puts it at `top - height`.
Shape hills(const Box& area, double top, double height, double wavelength, double shift) {
    Contour ridge{{{area.left, area.bottom()}}, true};
    // Sampling runs up to 2 units past the right edge, so the last sample lies on or beyond that
    // edge and the closing drop to the bottom corner stays out of view.
    for (double x = area.left; x < area.right() + 2; x += 2)
        ridge.lineTo({x, top - height * (1 + swing(x / wavelength + shift)) / 2});
    return Shape({ridge.lineTo({area.right() + 2, area.bottom()})});
}

void drawDistantTree(const Canvas& canvas, Color color) {
    canvas.fill(capsule({}, {0, -8}, 2.2), color.darker(0.2));
    canvas.paint(puff({0, -12}, 7.5, 7, 7), {color, color.darker(0.12), color.lighter(0.15)}, {.outline = 0});
}

void drawDistantPalm(const Canvas& canvas, Color color) {
    const Point crown{3, -22};
    Shape palm = curve({{0, 2}, {0.5, -11}, crown}).thickened(3, 2);
    // Fronds heading left (160, 200, 245) bend with 2 and those heading right (295, 340, 20) with
    // -2, so the two sides of the crown curve in opposite ways.
    for (const double heading : {160, 200, 245, 295, 340, 20})
        palm += leaf(crown, crown + polar(13, heading), 4.6, std::abs(heading - 180) < 90 ? 2 : -2);
    canvas.fill(palm, color);
}

void drawDistance(const Canvas& canvas, const Box& area, const Landscape& landscape) {
    const bool isJungle = landscape.growth == Growth::jungle;
    // The hills take less of the ground colour (0.45) than the foliage does (0.75), so they look
    // hazier and the trees stand out against them.
    canvas.fill(hills(area, kHorizon - 4, isJungle ? 18 : 11, 104, 0.45),
                mix(landscape.haze, landscape.ground.darker(0.2), 0.45));
    const Color foliage = mix(landscape.haze, landscape.ground.darker(0.4), 0.75);
    Random random(4);
    // The row spans x from -142 to 150 whatever the size of `area`, so a wider area has bare hills
    // at its sides.
    for (double x = -142; x < 150; x += random.between(17, 34)) {
        const Canvas spot = canvas.at({x, kHorizon}).scaled(random.between(0.75, 1.05));
        isJungle ? drawDistantPalm(spot, foliage) : drawDistantTree(spot, foliage);
    }
}

void drawGround(const Canvas& canvas, const Box& area, Color color) {
    // The ridge lies between y = -13 and -16, around the -14 on which the trees stand, so it must
    // be painted after them to hide the feet of their trunks where it rises.
    canvas.fill(hills(area, kHorizon + 1, 3, 150, 0.1), vertical(kHorizon, color.lighter(0.2), 14, color));
    Random random(9);
    for (int i = 0; i < 46; ++i) {
        const Canvas spot = canvas.at(random.within({-150, kHorizon + 6, 300, 40}));
        // Of the 46 spots, 16 get a flower. These have i = 0, 3, 6 and so on, so i is even and odd
        // in turn and the two colours alternate.
        if (i % 3 == 0)
            drawFlower(spot, 1.7, i % 2 == 0 ? kWool : kPink, 0);
        else
            spot.stroke(line({{1.2, 0}, {2, -2}}).paired() + line({{}, {0, -2.6}}), color.darker(0.2), 0.6);
    }
}

}  // namespace

void drawLandscape(const Canvas& canvas, const Box& area, const Landscape& landscape) {
    canvas.fill(box(area), vertical(area.top, landscape.zenith, kHorizon - 6, landscape.haze));
    // Half of the rays point below the horizon; the hills and the ground painted later cover them.
    drawRays(canvas.at({0, kHorizon}), kWhite.faded(0.13));
    for (const Point cloud : {Point{-76, -58}, {70, -50}, {-128, -40}, {124, -42}})
        canvas.faded(0.8, [&] { drawCloud(canvas.at(cloud)); });
    drawDistance(canvas, area, landscape);
    drawGround(canvas, area, landscape.ground);
}

void drawRays(const Canvas& canvas, Color color) {
    Shape rays;
    // Twelve beams, from heading 7 to 337, each 15 degrees wide with a gap of the same width.
    for (int heading = 7; heading < 360; heading += 30) rays += wedge({}, 400, heading, heading + 15);
    canvas.fill(rays, color);
}

void drawCloud(const Canvas& canvas) {
    canvas.paint(capsule({-11, 0}, {12, 0}, 7) + circle({-4, -4}, 6) + circle({5, -3}, 4.6),
                 {kWhite, rgb(0xdcecfa)}, {.outline = 0, .shade = 1.4});
}

void drawBush(const Canvas& canvas) {
    canvas.shadow({}, 17, 3);
    canvas.paint(puff({0, -9}, 16, 10.5, 8, 2), kLeaf);
    for (const Point berry : {Point{-8, -9}, {1, -13}, {8, -6}})
        canvas.flat(circle(berry, 1.4), kRed.base, 0.8);
}

void drawTallGrass(const Canvas& canvas) {
    canvas.shadow({}, 8, 2);
    canvas.paint(leaf({1, 0}, {9, -10}, 5, -1).paired() + leaf({0, 0}, {4, -15}, 5, -0.6).paired() +
                     ellipse({0, -2}, 4.5, 2.5),
                 kFreshGrass, {.outline = 1.2, .shade = 1.2});
}

void drawFence(const Canvas& canvas, int posts) {
    constexpr double kGap = 13;
    // Half the distance between the outer posts, which centres the fence on the origin. Three
    // posts stand at -13, 0 and 13, and the rails are 2 * 13 + 12 = 38 long, 6 beyond the posts at
    // either end.
    const double reach = kGap * (posts - 1) / 2;
    for (const double height : {-5.0, -10.5})
        canvas.paint(box(Box::around({0, height}, 2 * reach + 12, 2.6), 1), kWood, {.outline = 1});
    for (int post = 0; post < posts; ++post) {
        canvas.at({post * kGap - reach, 0})
            .paint(polygon({{-2.3, 0}, {-2.3, -14}, {0, -17}, {2.3, -14}, {2.3, 0}}, 0.8),
                   {kWood.light, kWood.base}, {.outline = 1});
    }
}

void drawRock(const Canvas& canvas) {
    canvas.shadow({}, 12, 2.5);
    canvas.paint(polygon({{-11, 0}, {-8, -9}, {0, -13}, {8, -9}, {11, 0}}, 3), kStone);
}

void drawCane(const Canvas& canvas, double height, double width) {
    canvas.paint(box({-width / 2, -height, width, height}, 2), kBamboo, {.outline = 1.3});
    canvas.fill(box({width * 0.18, -height + 1, width * 0.32, height - 2}), kBamboo.shade);
    // Rings start at the top and stop short of the lowest 4 units. A cane 40 high gets them at y =
    // -40, -23 and -6.
    for (double y = -height; y < -4; y += 17)
        canvas.paint(box(Box::around({0, y}, width + 2, 2.8), 1.4), {kBamboo.light, kBamboo.base},
                     {.outline = 1});
}

void drawFinishFlag(const Canvas& canvas, double phase) {
    constexpr double kSquare = 4.2;
    constexpr Box kCloth{1, -46, 4 * kSquare, 3 * kSquare};
    // Moves points up and down only, and more the farther they are from the pole: by at most 0.09
    // * x for a swing of 1. Since the shift depends on nothing but the position, neighbouring
    // squares still meet after warping.
    const auto flutter = [phase](Point point) {
        return point + Point{0, point.x * 0.09 * swing(point.x / 22 - phase)};
    };
    Shape cloth, darkSquares;
    for (int square = 0; square < 12; ++square) {
        const int column = square % 4, row = square / 4;
        const Shape patch =
            box({kCloth.left + column * kSquare, kCloth.top + row * kSquare, kSquare, kSquare})
                .warped(flutter);
        // The patches are joined into one cloth so that the outline runs around the flag and not
        // around each square.
        cloth += patch;
        if ((column + row) % 2 == 0) darkSquares += patch;
    }
    canvas.flat(cloth, kWhite, 1.2);
    canvas.fill(darkSquares, kPlum);
    canvas.paint(capsule({}, {0, -47}, 2), kWood, {.outline = 1.2});
    canvas.paint(circle({0, -48}, 2), kGold, {.outline = 1.1});
}

void drawBalloon(const Canvas& canvas, Point knot, const Tones& tones) {
    canvas.stroke(curve({{}, knot / 2 + Point{1.5, 0}, knot}), kPlum, 0.6);
    canvas.at(knot).paint(ellipse({0, -7}, 5.6, 6.6) + polygon({{0, -2}, {1.5, 1}, {-1.5, 1}}), tones,
                          {.outline = 1.1, .highlight = Highlight::spot});
}

void drawBunting(const Canvas& canvas, Point from, Point to) {
    constexpr Tones kPennants[]{kRed, kYellow, kBlue, kPink, kGreen};
    const double length = (to - from).length();
    // The sag is a parabola that vanishes at both ends and is deepest in the middle, at 0.1125 of
    // the length: 9 units for a string 80 long.
    const auto along = [&](double share) {
        return mix(from, to, share) + Point{0, length * 0.45 * share * (1 - share)};
    };
    // One pennant per full 9 units. A string shorter than that gets none, and the loop that
    // divides by `count` is then not entered.
    const int count = static_cast<int>(length / 9);
    canvas.stroke(curve({along(0), along(0.25), along(0.5), along(0.75), along(1)}), kPlum, 0.8);
    for (int i = 0; i < count; ++i) {
        // A pennant fills the middle 70 percent of its slot, which leaves gaps between neighbours.
        const Point left = along((i + 0.15) / count), right = along((i + 0.85) / count);
        canvas.flat(polygon({left, right, mix(left, right, 0.5) + Point{0, 7}}, 0.6),
                    kPennants[i % std::size(kPennants)].base, 0.8);
    }
}

void drawSpeedLines(const Canvas& canvas, double phase) {
    for (const int lane : {-1, 0, 1}) {
        // The outer streaks start 2 units behind the middle one. Dividing by 3.0 and not by 3
        // keeps the lanes a third of a phase apart; integer division would make them move
        // together.
        const double start = -2 * std::abs(lane) + 2 * swing(phase + lane / 3.0);
        canvas.fill(capsule({start, 6.0 * lane}, {start - 13, 6.0 * lane}, 2.2, 0.8), kWhite.faded(0.9));
    }
}

void drawDust(const Canvas& canvas, double phase) {
    for (int i = 0; i < 3; ++i) {
        // The puffs shrink from 4.2 to 3.2 to 2.2 as they trail left and rise, and each pulses a
        // third of a phase after its neighbour.
        const double radius = 4.2 - i + 0.6 * swing(phase + i / 3.0);
        canvas.paint(puff({-6.5 * i, -3.0 - i}, radius, radius * 0.85, 6, i), {kCream, kSand.base},
                     {.outline = 0});
    }
}

void drawSparkle(const Canvas& canvas, Point centre, double radius) {
    canvas.flat(star(centre, radius, radius * 0.36, 4, radius * 0.12), kGold.light, 0.8);
}

}  // namespace tufflo::art::scenery

// Turf, sand and water, and what lies flat on them.

#include <array>
#include <cmath>
#include <numbers>

#include "art/tiles/tile_art.h"

namespace tufflo::art::tiles {
namespace {

/// In the order of `maps::Turf`.
constexpr std::array kTurf{palette::kMeadow, rgb(0x88ce52), rgb(0x74bd4b)};
constexpr Color kSandRim = rgb(0xd6b06e);
constexpr Tones kWater{rgb(0x5cc4f0), rgb(0x3b9bdc), rgb(0xb5ecff)};
// The light tone is left out; `drawWater` takes just the base and the shade of the bank.
constexpr Tones kBank{rgb(0x4f9f45), rgb(0xa9764a)};

constexpr Color turf(maps::Turf which) {
    return kTurf[static_cast<int>(which)];
}

/// The stretch of a patch between two corners, with a waist that makes the patch's edge wave.
Shape band(Point from, Point to, double reach) {
    constexpr int kSteps = 16;
    constexpr double kWaist = 2.6;
    const Point along = to - from;
    // Neighbouring corners lie kSide apart, so the division gives a vector of length one: {kSide,
    // 0} becomes {0, 1}. For corners at another distance the band would have the wrong width.
    const Point across = Point{-along.y, along.x} / kSide;
    Points edge(2 * (kSteps + 1));
    for (int step = 0; step <= kSteps; ++step) {
        const double share = static_cast<double>(step) / kSteps;
        // The squared sine is 0 at both corners and 1 halfway, and flat at all three. A reach of
        // 35 narrows to 32.4 in the middle and runs smoothly into the circles round the corners.
        const double half = reach - kWaist * std::pow(std::sin(std::numbers::pi * share), 2);
        edge[step] = from + along * share + across * half;
        // The second side is filled from the back of the list, step 0 going to index 33 and step
        // 16 to 17. The outline thus runs down one side and back up the other without crossing
        // itself.
        edge[edge.size() - 1 - step] = from + along * share - across * half;
    }
    return polygon(edge);
}

/// Rounds the hollow where a patch bends about the one corner that it leaves out.
Shape bend(Point outside, double reach) {
    constexpr int kSteps = 8;
    // The outline starts at the corner opposite the hollow, passes one neighbouring corner,
    // follows the arc and ends at the other neighbouring corner.
    Points edge{outside * -1, {outside.x, -outside.y}};
    for (int step = 0; step <= kSteps; ++step) {
        // The arc is a quarter circle about `outside` with radius kSide - reach, written in half
        // sides because `outside` is half a side from the middle on both axes. It starts and ends
        // on the tile's edges, `reach` away from the neighbouring corners, where their circles end
        // as well. `reach` has to stay below kSide.
        const Point inward = polar((kSide - reach) / (kSide / 2), 90.0 * step / kSteps);
        edge.push_back({outside.x * (1 - inward.y), outside.y * (1 - inward.x)});
    }
    edge.push_back({-outside.x, outside.y});
    return polygon(edge);
}

/// The patch as far as `reach` from its inner corners.
Shape patch(Tile tile, double reach) {
    const Points corners = cornersInside(tile);
    Shape area;
    Point sum;
    for (const Point corner : corners) {
        area += circle(corner, reach);
        sum = sum + corner;
        for (const Point other : corners) {
            // Looking just to the right and downwards gives each pair of neighbouring corners one
            // band instead of two. Corners that face each other diagonally get none.
            const bool isNext =
                (other.x > corner.x && other.y == corner.y) || (other.y > corner.y && other.x == corner.x);
            if (isNext) area += band(corner, other, reach);
        }
    }
    // All four corners add up to zero, so the negated sum of three is the missing one: without the
    // lower right, the sum points to the upper left, and its negative to the lower right.
    if (corners.size() == 3) area += bend(sum * -1, reach);
    // A corner is about 0.71 kSide from the middle, so this circle covers the whole tile.
    if (corners.size() == 4) area += circle({}, kSide);
    return area;
}

void drawTurf(const Canvas& canvas, Tile tile) {
    // The variant is used directly as an index and must be 0, 1 or 2.
    canvas.flood(kTurf[tile.variant]);
}

void drawVerge(const Canvas& canvas, Tile) {
    canvas.flood(turf(maps::Turf::verge));
}

/// The verge's longer grass hangs over the lawn in scallops.
void drawMeadowEdge(const Canvas& canvas, Tile tile) {
    drawTurf(canvas, tile);
    Shape fringe;
    for (int scallop = -2; scallop <= 2; ++scallop) {
        // The scallops sit from one corner of the upper edge to the other, the even ones deeper.
        // In C++ -1 % 2 is -1, so the test compares with 0, which holds for negative numbers as
        // well.
        fringe += ellipse({scallop * kSide / 4, -kSide / 2 - 1}, 7.5, scallop % 2 == 0 ? 6.5 : 4.5);
    }
    for (int side = 0; side < 4; ++side) {
        if (tile.shape & 1 << side) canvas.fill(fringe.rotated(90 * side), turf(maps::Turf::verge));
    }
}

void drawWildMeadow(const Canvas& canvas, Tile tile) {
    canvas.flood(turf(maps::Turf::light));
    canvas.fill(patch(tile, 24), turf(maps::Turf::dark));
}

void drawSand(const Canvas& canvas, Tile tile) {
    drawTurf(canvas, tile);
    // The rim is the same patch 2.5 units wider, laid down first so that its margin stays visible
    // round the sand.
    canvas.fill(patch(tile, 35), kSandRim);
    const Shape sand = patch(tile, 32.5);
    canvas.fill(sand, palette::kSand.base);

    // Every pair of shape and variant gets its own seed as long as the variant is below 3: shape 5
    // with variant 2 gives 17.
    Random random(tile.shape * kTurf.size() + tile.variant);
    for (int grain = 0; grain < 4; ++grain) {
        const Point place = random.within(Box::around({}, 36, 36));
        const double size = random.between(0.9, 1.7);
        canvas.inside(sand).fill(ellipse(place, size * 1.3, size), palette::kSand.shade.faded(0.6));
    }
}

void drawFinishLine(const Canvas& canvas, Tile) {
    constexpr double kSquare = kSide / 4;
    canvas.flood(palette::kWhite);
    Shape dark;
    // Rows -2 to 1 fill the tile; rows -3 and 2 carry the pattern one square beyond it at the top
    // and bottom.
    for (int row = -3; row < 3; ++row) {
        for (int column = -2; column < 2; ++column) {
            if ((row + column) % 2 == 0) dark += box({column * kSquare, row * kSquare, kSquare, kSquare});
        }
    }
    canvas.fill(dark, rgb(0x54405e));
}

void drawWater(const Canvas& canvas, Tile tile) {
    const Shape water = patch(tile, 32);
    canvas.fill(patch(tile, 37.6), palette::kPlum);
    canvas.fill(patch(tile, 36), kBank.base);
    // The far bank shows its face, and throws a shade on the water below it.
    const Canvas pond = canvas.inside(water);
    // Three layers make the far bank. The bank's shade fills the whole pond, then the dark water
    // starts 3.5 lower and the plain water 7.5 lower. At the upper edge this leaves 3.5 units of
    // bank and 4 of shaded water. Without the clip, the lowered shapes would spill over the near
    // bank.
    canvas.fill(water, kBank.shade);
    pond.fill(water.moved({0, 3.5}), kWater.shade);
    pond.fill(water.moved({0, 7.5}), kWater.base);

    Random random(tile.shape);
    for (const double y : {-7.0, 9.0}) {
        // The clip is set before the move, so it stays with the pond while the ripple shifts.
        const Canvas ripple = canvas.inside(patch(tile, 26)).at({random.between(-10, 10), y});
        ripple.stroke(path("M-6 0 Q-3 2.5 0 0 Q3 2.5 6 0"), kWater.light, 1.4);
    }
}

void drawLilyPad(const Canvas& canvas, double radius) {
    // The wedge leaves out 35 degrees, from 345 round to 20, as the pad's notch. It is flattened
    // after the cut, notch and all.
    const Shape pad = wedge({}, radius, 20, 345).scaled(1, 0.72);
    canvas.fill(pad.moved({0.4, 1.3}), kWater.shade);
    canvas.paint(pad, palette::kGreen, {.outline = 0, .shade = 1});
}

void drawLilies(const Canvas& canvas, Tile tile) {
    const Canvas side = tile.variant == 0 ? canvas : canvas.mirrored();
    drawLilyPad(side.at({6, 5}), 5);
    drawLilyPad(side.at({-3, 0}), 7.5);
    const Tones petal = tile.variant == 0 ? palette::kPink : palette::kWool;
    // The outer petals come first and the upright one last, so that it lies on top.
    for (const double lean : {-62.0, 62.0, -30.0, 30.0, 0.0}) {
        side.at({-4, 0}).rotated(lean).flat(leaf({}, {0, -7.5}, 3.8), petal.base, 0.5, petal.shade);
    }
}

void drawDuck(const Canvas& canvas, Tile) {
    constexpr Finish kFine{.outline = 1.3};
    canvas.stroke(ellipse({0, 6}, 12, 3.6), kWater.light, 1.3);
    canvas.flat(ellipse({-10, -4}, 3.2, 1.6), palette::kOrange.base, kFine.outline);
    const Shape body = ellipse({1, 2.5}, 8.5, 5.2) + leaf({4, 4}, {11, -3}, 6) + circle({-4, -5}, 5);
    canvas.paint(body, palette::kYellow, kFine);
    canvas.stroke(curve({{-1, 1}, {2, 4}, {6, 1}}), palette::kYellow.shade, 1.3);
    canvas.fill(circle({-5.3, -5.8}, 1.1), palette::kPlum);
}

void drawPicnic(const Canvas& canvas, Tile) {
    constexpr double kCheck = 8;
    const Canvas cloth = canvas.rotated(-7);
    const Shape blanket = box(Box::around({}, 7 * kCheck, 7 * kCheck), 3);
    cloth.fill(blanket.moved({0.5, 1.5}), palette::kGroundShadow);
    cloth.fill(blanket, palette::kCream);
    // The blanket is seven checks wide, and these are the centres of every other one, counted in
    // checks from the middle. Stripes in both directions are faded, so the squares where they
    // cross come out deeper.
    for (const int stripe : {-3, -1, 1, 3}) {
        const Shape band = box(Box::around({stripe * kCheck, 0}, kCheck, 7 * kCheck));
        cloth.inside(blanket).fill(band, palette::kRed.base.faded(0.4));
        cloth.inside(blanket).fill(band.rotated(90), palette::kRed.base.faded(0.4));
    }
    cloth.flat(circle({-7, -5}, 12), palette::kWhite, 1, palette::kWool.shade);
    const Canvas melon = cloth.at({-7, -9}).rotated(-12);
    melon.fill(wedge({}, 10, 0, 180), palette::kLeaf.base);
    melon.fill(wedge({}, 7.8, 0, 180), palette::kRed.base);
    for (const double angle : {40.0, 90.0, 140.0}) melon.fill(circle(polar(4.6, angle), 0.8), palette::kPlum);
    cloth.flat(circle({13, 13}, 8), palette::kWhite, 1, palette::kWool.shade);
    cloth.paint(circle({13, 13}, 5), palette::kOrange, {.outline = 0, .highlight = Highlight::spot});
}

/// Chalked on the lawn, like the lines of a playing field.
void drawLogo(const Canvas& canvas, Tile) {
    const Shape name = textShape("TUFFLO", {.size = 44, .spacing = 0.2}).fitted(Box::around({}, 236, 32));
    canvas.faded(0.7, [&] { canvas.flat(name, palette::kCream, 2.2, palette::kLeaf.base); });
}

}  // namespace

Points cornersInside(Tile tile) {
    Points corners;
    for (int corner = 0; corner < 4; ++corner) {
        const int row = corner / 2;
        // Bit 0 is the upper left corner, bit 1 the upper right, bit 2 the lower left and bit 3
        // the lower right. Bit 2, for example, gives {-0.5, 0.5} * kSide. `patch` counts on
        // corners exactly half a side from the middle.
        if (tile.shape & 1 << corner) corners.push_back(Point{corner % 2 - 0.5, row - 0.5} * kSide);
    }
    return corners;
}

TileDrawings groundDrawings() {
    return {{"meadow", drawTurf},
            {"meadowEdge", drawMeadowEdge},
            {"wildMeadow", drawWildMeadow},
            {"verge", drawVerge},
            {"sand", drawSand},
            {"finishLine", drawFinishLine},
            {"water", drawWater},
            {"lilies", drawLilies},
            {"duck", drawDuck},
            {"picnic", drawPicnic},
            {"logo", drawLogo}};
}

}  // namespace tufflo::art::tiles

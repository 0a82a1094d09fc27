/*
 * Paints the tiles to tap and their scraps, and hands them out as a table of function pointers.
 * Each tile painter calls drawBlock for the rimmed block and draws its subject on the view that
 * this returns. A tile's variant runs from 0 to 2 and changes details such as the flower, the tilt
 * or the jewel, while a scrap's is 0 or 1. Nothing here is random apart from the seeds given to
 * the cloud puffs.
 */
#include "art/cast/face.h"
#include "art/cast/flowers.h"
#include "art/climb/foliage.h"
#include "art/climb/tile_style.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Tones kPine{rgb(0xffc873), rgb(0xe0953f), rgb(0xffe6ad)};
constexpr Tones kCloud{kWhite, rgb(0xcfe6fb)};

/// The bright block that every style stands on. Returns a view of its face.
Canvas drawBlock(const Canvas& canvas, const Tones& tones) {
    // Three layers, each inset further: 1.6 units of plum show at the edge, then a cream rim 2.8
    // wide, then the face.
    canvas.flood(kPlum);
    canvas.fill(box(canvas.frame().inset(1.6), 9), kCream);
    const Shape face = box(canvas.frame().inset(4.4), 6.6);
    canvas.paint(face, tones, {.outline = 0, .shade = 4});
    return canvas.inside(face);
}

void drawLeafTile(const Canvas& canvas, int variant) {
    const Canvas face = drawBlock(canvas, kLime);
    const Canvas vine = face.scaled(variant == 1 ? -1 : 1, 1);
    vine.paint(path("M4,-42 C-16,-16 16,12 -4,42").thickened(6), kLeaf, {.outline = 1.4});
    for (const auto& [root, tip] : {std::pair{Point{-3, -20}, Point{28, -9}},
                                    {{-2, -8}, {-28, -13}},
                                    {{2, 14}, {28, -5}},
                                    {{1, 24}, {-29, -8}}})
        drawLeaf(vine.at(root), tip, kGreen);
    // Variants 0 and 1 differ in the flower's colour and the vine's direction. Variant 2 hangs
    // three bananas from one point in place of the flower.
    if (variant == 2) {
        for (const double turn : {52, 18, -16}) drawBanana(face.at({-1, -10}).rotated(turn));
    } else {
        drawFlower(face.at({0, -1}), 12, variant == 0 ? kPink : kWool, 1.3);
    }
}

void drawCloudTile(const Canvas& canvas, int variant) {
    constexpr std::array kTilts{0.0, -7.0, 7.0};
    const Canvas face = drawBlock(canvas, {rgb(0x7fd8ff), rgb(0x52b4f0)});
    if (variant == 1) face.paint(star({17, -17}, 16, 11.6, 10, 1), kGold, {.outline = 1.3});
    if (variant == 2) {
        double radius = 27;
        // The radius shrinks before each use, giving 23, 19 and 15. Scaling the arcs by 1.15 sets
        // the bands 4.6 apart, just under their stroke of 4.8, so no gap shows between them.
        for (const Tones& band : {kRed, kYellow, kGreen})
            face.stroke(arc({0, -1}, radius -= 4, 170, 370).scaled(1.15), band.base, 4.8);
    }
    // The cloud sits lower in variants 1 and 2, where the sun or the rainbow behind it needs the
    // room. The features are drawn through this view and so tilt with it.
    const Canvas cloud = face.at({0, variant == 0 ? 1.0 : 8.0}).rotated(kTilts.at(variant));
    cloud.paint(circle({-19, 6}, 10.6) + circle({-6, -5}, 14.6) + circle({11, -2}, 12) +
                    circle({20, 7}, 9.6) + ellipse({0, 10}, 21, 8.6),
                kCloud);
    drawEyes(cloud.at({0, 3}), variant == 1 ? Eyes::happy : Eyes::open, 7, {.radius = 2.6});
    drawMouth(cloud.at({0, 7}), variant == 2 ? Mouth::grin : Mouth::smile, 6);
    drawCheeks(cloud.at({0, 8}), 12.6, 3);
}

void drawLadderTile(const Canvas& canvas, int variant) {
    const Canvas face = drawBlock(canvas, {rgb(0xff9a3d), rgb(0xe0762b)});
    for (const double y : {-18, 0, 18}) face.stroke(line({{-40, y}, {40, y}}), rgb(0xe0762b), 1.4);
    for (const double x : {-18, 18}) face.paint(capsule({x, -44}, {x, 44}, 8), kPine);
    for (const int rung : {-1, 0, 1}) {
        // The remainder gives each rung a different turn of -4, 0 or 4 degrees: from the top, -4,
        // 0, 4 in variant 0 and 0, 4, -4 in variant 1. The added 1 keeps the sum from going below
        // zero at rung -1.
        const Canvas step = face.at({0, 22.0 * rung}).rotated(4.0 * ((rung + variant + 1) % 3 - 1));
        step.paint(box(Box::around({}, 56, 8.6), 3), kPine);
        step.fill(circle({18, -0.4}, 1.5).paired(), kWood.shade);
    }
    // The leaves stand in the lower right corner in variant 1 and in the lower left in variant 2.
    if (variant > 0) drawLeafFan(face.scaled(variant == 1 ? 1 : -1, 1).at({24, 35}).rotated(-20), 17, kGreen);
}

void drawGoldTile(const Canvas& canvas, int variant) {
    const std::array<std::pair<Shape, Tones>, 3> jewels{{
        {polygon({{-10, -13}, {10, -13}, {18, -4}, {0, 17}, {-18, -4}}, 1.5), kRed},
        {star({0, 1}, 20, 11, 5, 2.4), kTeal},
        {polygon({{0, -18}, {16, -9}, {16, 9}, {0, 18}, {-16, 9}, {-16, -9}}, 2), kViolet},
    }};
    const Canvas face = drawBlock(canvas, kGold);
    // One corner's fret, turned by quarters, serves all four corners.
    for (const double turn : {0, 90, 180, 270}) {
        const Shape fret = line({{-14, -28}, {-28, -28}, {-28, -17}, {-20, -17}, {-20, -22}}).rotated(turn);
        face.at({0, -1}).stroke(fret, kOrange.shade, 2.2);
    }
    face.glow({}, 30, kWhite.faded(0.9));
    // An index outside the three jewels throws here, as it does for the tilts in drawCloudTile.
    const auto& [jewel, tones] = jewels.at(variant);
    face.paint(jewel, tones);
    // A smaller copy of the jewel, moved up and to the left, serves as its bright top facet.
    face.fill(jewel.scaled(0.52).moved({-0.6, -1.6}), tones.light);
    face.fill(star({-8, -9}, 6.6, 1.5, 4), kWhite);
}

void drawLeafScrap(const Canvas& canvas, int variant) {
    drawLeaf(canvas.at({0, 11}), {3.0 * variant, -22}, variant == 0 ? kLime : kGreen, 1);
}

// These grow and linger by the hundred over the next tile to tap, which must show through them.
void drawCloudScrap(const Canvas& canvas, int variant) {
    canvas.fill(puff({}, 7 - 2 * variant, 5 - variant, 7, variant), kCloud.base.faded(0.45));
}

void drawSplinter(const Canvas& canvas, int variant) {
    // The squeeze across and the stretch upwards turn the chip into a sliver of wood.
    canvas.paint(shard(variant).scaled(0.55, 1.15), kPine, {.outline = 1.1});
}

void drawGlitter(const Canvas& canvas, int variant) {
    canvas.paint(variant == 0 ? star({}, 12, 6, 5, 1) : shard(0).scaled(0.8), kGold, {.outline = 1.1});
}

}  // namespace

const TileStyles& tapStyles() {
    // Keep the order in step with avoidStyles, as addTiles reads both with one index.
    static constexpr TileStyles styles{{
        {drawLeafTile, drawLeafScrap},
        {drawCloudTile, drawCloudScrap},
        {drawLadderTile, drawSplinter},
        {drawGoldTile, drawGlitter},
    }};
    return styles;
}

}  // namespace tufflo::art

/*
 * Draws the pieces of the quest's land and lists them in one table, which questTerrain hands out.
 * Each entry joins a piece to its drawing function and, where it can be walked on, to a height
 * function. Most earth drawings end in drawEarth, which lays soil, pebbles and turf inside a body
 * shape, with the turf following the height function. Cliffs, ledge and bridge build their shapes
 * from kLevel directly, so their entries must stay level.
 */
#include "art/prototypes/quest_terrain.h"

#include "art/cast/flowers.h"
#include "art/cast/scenery.h"
#include "art/prototypes/earth.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr double kTile = QuestTiles::size;
constexpr double kLevel = QuestTiles::groundLevel;
/// A piece goes on this far past its sides, into the gutters of the sheet.
constexpr double kOverhang = 16;
// Serves both the drawn cliff edge and the gaps in the table, so the walkable surface and the
// picture shift together.
constexpr int kBrink = 16;
constexpr Tones kRope = kSand;

/// From 0 to 1, level at both ends.
double eased(double share) {
    return (1 - std::cos(radians(180 * share))) / 2;
}

double level(double) {
    return kLevel;
}
double mound(double share) {
    // The doubled share runs eased up and back: halfway across it is eased(1) = 1, the full 44,
    // and at the far side eased(2) = 0, level again.
    return kLevel - 44 * eased(2 * share);
}
double hollow(double share) {
    return kLevel + 30 * eased(2 * share);
}
double rise(double share) {
    // Starts one tile below ground level and ends on it, so the land to its left belongs one row
    // lower.
    return kLevel + kTile * (1 - eased(share));
}
double fall(double share) {
    return kLevel + kTile * eased(share);
}

Points surfaceOf(const Terrain& terrain) {
    // Needs a height function. Samples lie 2 apart, so the width must be even for the last one to
    // land on the piece's side.
    Points surface;
    for (double x = 0; x <= terrain.width(); x += 2)
        surface.push_back({x, terrain.heightAt(x / terrain.width())});
    return surface;
}

void drawEarth(const Canvas& canvas, const Terrain& terrain, const Shape& body) {
    canvas.fill(body, kSoil.base);
    const Canvas ground = canvas.inside(body);
    // The tile's number is the seed, which gives each tile its own stones and the same ones on
    // every pass.
    for (int down = 0; down < terrain.piece.height; ++down) {
        for (int right = 0; right < terrain.piece.width; ++right)
            drawPebbles(ground, {right * kTile, down * kTile, kTile, kTile}, 7,
                        terrain.piece.tile(right, down));
    }
    if (terrain.heightAt) drawTurf(ground, surfaceOf(terrain));
}

void drawSoil(const Canvas& canvas, const Terrain& terrain) {
    // A negative inset grows the box, here by 16 on each side.
    drawEarth(canvas, terrain, box(Box{0, 0, kTile, kTile}.inset(-kOverhang)));
}

void drawGround(const Canvas& canvas, const Terrain& terrain) {
    Points corners = surfaceOf(terrain);
    const double right = terrain.width() + kOverhang, bottom = terrain.height() + kOverhang;
    // Closes the outline clockwise. Both end heights are carried on level into the overhang.
    corners.insert(
        corners.end(),
        {{right, corners.back().y}, {right, bottom}, {-kOverhang, bottom}, {-kOverhang, corners.front().y}});
    drawEarth(canvas, terrain, polygon(corners));
}

void drawLeftCliff(const Canvas& canvas, const Terrain& terrain) {
    Points wall;
    // The wall begins 20 below the surface, 7 above the bottom of the rounded slab, so the two
    // shapes join without a gap.
    for (double y = kLevel + 20; y <= 2 * kTile + kOverhang; y += 2)
        wall.push_back({kBrink + 1 + 2.5 * swing(2 * y / kTile), y});
    Points corners = wall;
    corners.insert(corners.end(), {{kTile + kOverhang, wall.back().y}, {kTile + kOverhang, wall.front().y}});
    const Shape body = polygon(corners) + box({kBrink - 8, kLevel, 2 * kTile, 27}, 12);
    drawEarth(canvas, terrain, body);
    // Clipped twice: to the body, so that only the inner half of the 14 wide stroke shows, and to
    // what lies below the turf.
    const Canvas face = canvas.inside(body).inside(box({0, kLevel + 24, kTile, 2 * kTile}));
    face.stroke(line(wall), kSoil.shade, 14);
}

void drawRightCliff(const Canvas& canvas, const Terrain& terrain) {
    // Sends x to kTile - x, so this holds only for a piece one tile wide with a surface that is
    // the same from either side.
    drawLeftCliff(canvas.at({kTile, 0}).mirrored(), terrain);
}

void drawLedge(const Canvas& canvas, const Terrain& terrain) {
    const Box slab{kBrink - 8, kLevel, terrain.width() - 2 * (kBrink - 8), 27};
    Shape body = box(slab, 12);
    for (double x = 32; x < terrain.width(); x += 32)
        body += circle({x, kLevel + 27}, std::fmod(x, 64) == 0 ? 27 : 19);
    // The shadow goes down before the earth, and only below the slab's upper part, so that none
    // shows beside the turf.
    canvas.inside(box({0, kLevel + 20, terrain.width(), kTile})).fill(body.moved({0, 6}), kSoil.shade);
    drawEarth(canvas, terrain, body);
}

void drawBridge(const Canvas& canvas, const Terrain& terrain) {
    constexpr double kRail = kLevel - 34;
    constexpr double kLog = 16;
    // Logs begin and end 8 inside the piece. Two bridges side by side thus keep the spacing of 16
    // across the join.
    const double first = kLog / 2, last = terrain.width() - kLog / 2;
    for (double x = first + 2 * kLog; x < last; x += 2 * kLog)
        canvas.flat(capsule({x, kRail}, {x, kLevel + 6}, 2), kRope.base, 1.2);
    canvas.paint(capsule({first, kRail}, {last, kRail}, 4), kRope, {.shade = 1.4});
    for (const double x : {first, last}) {
        canvas.paint(box({x - 5, kRail - 10, 10, 70}, 4), kWood);
        canvas.paint(box(Box::around({x, kRail}, 12, 6), 3), kRope, {.outline = 1.2});
    }
    canvas.paint(capsule({first, kLevel + 17}, {last, kLevel + 17}, 5), kRope, {.shade = 1.6});
    for (double x = first; x <= last; x += kLog) {
        canvas.paint(circle({x, kLevel + 8}, 6.6), {kWood.light, kWood.base}, {.outline = 1.4});
        canvas.stroke(circle({x, kLevel + 8}, 2.8), kWood.shade, 1);
    }
}

void drawClouds(const Canvas& canvas, const Terrain&) {
    scenery::drawCloud(canvas.at({kTile / 2, kTile - 32}).scaled(1.4));
}

void drawShrubs(const Canvas& canvas, const Terrain&) {
    const Canvas ground = canvas.at({kTile / 2, kLevel + 5});
    scenery::drawBush(ground.at({-14, 0}).scaled(2.2));
    scenery::drawTallGrass(ground.at({36, 0}).scaled(1.6));
    drawFlower(ground.at({17, -6}), 7, kPink);
}

void drawRocks(const Canvas& canvas, const Terrain&) {
    const Canvas ground = canvas.at({kTile / 2, kLevel + 4});
    scenery::drawRock(ground.at({-10, 0}).scaled(2.3));
    scenery::drawRock(ground.at({22, 1}).scaled(-1.3, 1.3));
    drawFlower(ground.at({-38, -5}), 6, kWool);
}

void drawPalm(const Canvas& canvas, const Terrain&) {
    // The root stands at ground level in the second row of tiles, so the piece is two tiles high.
    const Point root{54, kTile + kLevel}, crown{66, 56};
    const Shape trunk = curve({root, {54, 120}, crown}).thickened(17, 10);
    canvas.paint(trunk, kWood, {.shade = 3});
    for (double y = crown.y + 14; y < root.y; y += 15)
        canvas.inside(trunk).stroke(arc({56, y - 26}, 30, 50, 130), kWood.shade, 1.6);
    // Lower leaves come first and are overlapped by the higher ones. The last points almost
    // straight up and is shorter, because at 57 its tip would pass the piece's top edge (56 - 57 =
    // -1).
    for (const double heading : {148, 32, 183, -3, 222, -42, 268}) {
        const Point tip = crown + polar(heading == 268 ? 48 : 57, heading);
        canvas.paint(leaf(crown, tip, 19, tip.x < crown.x ? 7 : -7), kLeaf, {.shade = 3.5});
    }
    for (const Point nut : {Point{-7, 7}, {7, 8}, {0, 14}}) canvas.paint(circle(crown + nut, 6), kSoil.shade);
    scenery::drawTallGrass(canvas.at(root + Point{6, 9}).scaled(1.4));
}

// An entry without a height function gets no turf and no walkable surface.
constexpr Terrain kTerrain[]{
    {QuestTiles::flat, drawGround, level},
    {QuestTiles::mound, drawGround, mound},
    {QuestTiles::hollow, drawGround, hollow},
    {QuestTiles::rise, drawGround, rise},
    {QuestTiles::fall, drawGround, fall},
    {QuestTiles::leftCliff, drawLeftCliff, level, kBrink, 0},
    {QuestTiles::rightCliff, drawRightCliff, level, 0, kBrink},
    {QuestTiles::ledge, drawLedge, level, kBrink, kBrink},
    {QuestTiles::bridge, drawBridge, level},
    {QuestTiles::soil, drawSoil},
    {QuestTiles::cloud, drawClouds},
    {QuestTiles::bush, drawShrubs},
    {QuestTiles::rocks, drawRocks},
    {QuestTiles::palm, drawPalm},
};

}  // namespace

std::span<const Terrain> questTerrain() {
    return kTerrain;
}

}  // namespace tufflo::art

// Lays out the wall's sheet, and draws the tiles that belong to no style.

#include "art/cast/flowers.h"
#include "art/climb/foliage.h"
#include "art/climb/sheets.h"
#include "art/climb/tile_style.h"

namespace tufflo::art {

namespace {

using namespace palette;

/// The tile with a hole knocked through it, edged in red so that the miss is plain.
void drawBroken(const Canvas& canvas, const TileStyle& style, int seed) {
    constexpr int kCorners = 16;
    style.drawTile(canvas, 0);
    Random random(seed);
    Points rim;
    // The corners are 22.5 degrees apart and stray by at most 6, so neighbours stay at least 10.5
    // apart and the rim never doubles back. Even ones lie far out and odd ones near, which makes
    // it jagged.
    for (int i = 0; i < kCorners; ++i) {
        const double angle = 360.0 * i / kCorners + random.between(-6, 6);
        rim.push_back(polar(i % 2 == 0 ? random.between(28, 34) : random.between(18, 23), angle));
        // Corners 2, 6, 10 and 14 each send a crack outwards. They are all far corners and lie
        // near the diagonals, so the cracks head for the tile's four corners.
        if (i % 4 == 2) canvas.fill(line({rim.back(), polar(52, angle + 7)}).thickened(3.4, 0.8), kPlum);
    }
    const Shape hole = polygon(rim, 0.6);
    // The glow follows the cracks, to redden them as well, and precedes the hole, which stays
    // dark.
    canvas.glow({}, 46, kRed.base);
    canvas.flat(hole, radial({}, 30, kPlum.darker(0.6), kPlum), 2.2, kRed.base);
    style.drawScrap(canvas.at({-6, 2}).rotated(30).scaled(0.6), 0);
    style.drawScrap(canvas.at({9, 10}).rotated(-50).scaled(0.5), 1);
}

/// Turf on sandy earth. The variants agree along their edges, so that any may stand beside any other.
void drawLedge(const Canvas& canvas, int variant) {
    constexpr Tones kEarth{rgb(0xe3ad62), rgb(0xc98a4a), rgb(0xf5cd88)};
    const Box& area = canvas.frame();
    canvas.flood(kEarth.base);
    canvas.fill(path("M-41,22 Q-20,15 0,22 T41,22 L41,41 L-41,41Z"), mix(kEarth.base, kEarth.shade, 0.5));
    Random random(variant + 20);
    for (const double x : {-25, 0, 25}) {
        // Braces evaluate from left to right, so x takes its random number before y. As a stone's
        // middle stays within 30 of the centre and its half-width below 6.4, none comes nearer the
        // sides than about x = 36.4.
        const Point place{x + random.between(-5, 5), random.between(2, 31)};
        const double size = random.between(3, 6.4);
        canvas.paint(ellipse(place, size, size * 0.7, random.between(-20, 20)), {kEarth.light, kEarth.shade},
                     {.outline = 0});
    }
    // The turf reaches 20 units past the top and sides of the frame, so that only its scalloped
    // lower edge is seen.
    Shape turf = box({area.left - 20, area.top - 20, area.width + 40, 38});
    for (double x = -50; x <= 50; x += 20) turf += ellipse({x, -23}, 11, 8);
    canvas.fill(turf.moved({0, 4}), kEarth.shade);
    canvas.paint(turf, kGreen, {.outline = 0, .shade = 2.6});
    canvas.fill(box({area.left, area.top, area.width, 4}), kLime.base);
    // Only odd variants have a flower, and it stays well away from the side edges.
    if (variant % 2 == 1)
        drawFlower(canvas.at({variant == 1 ? -14.0 : 17.0, -27}), 5, variant == 1 ? kWool : kPink, 0);
}

void drawSelectorPlate(const Canvas& canvas) {
    canvas.paint(box(canvas.frame().inset(1.8), 8), kBamboo, {.shade = 1.6});
    canvas.flat(box(canvas.frame().inset(6), 2), radial({}, 44, rgb(0x2f9a80), rgb(0x17494b)), 1);
}

// Kinds count on from the tap styles, numbered from 1 to kChoices, to the avoid styles, which take
// the next kChoices numbers.
void addScraps(Sheet& sheet, int kind, const TileStyle& style) {
    for (const int variant : {0, 1}) {
        sheet.draw(ClimbFrame::particles(kind)[variant],
                   [=](const Canvas& canvas) { style.drawScrap(canvas, variant); });
    }
}

}  // namespace

void addTiles(Portfolio& portfolio) {
    Sheet& sheet = climbSheet(portfolio, ClimbSheet::tiles);
    for (int number = 1; number <= ClimbFrame::kChoices; ++number) {
        // Numbers start at 1 and the tables at 0. The styles are copied, so the drawing lambdas
        // below carry their own function pointers.
        const TileStyle tap = tapStyles().at(number - 1);
        const TileStyle avoid = avoidStyles().at(number - 1);
        sheet.draw(ClimbFrame::tapTiles(number), tap.drawTile);
        sheet.draw(ClimbFrame::avoidTiles(number), avoid.drawTile);
        // Only the styles to avoid have a broken tile, and the number serves as its seed, so that
        // each breaks in its own way.
        sheet.draw(ClimbFrame::brokenTile(number),
                   [=](const Canvas& canvas) { drawBroken(canvas, avoid, number); });
        addScraps(sheet, number, tap);
        addScraps(sheet, number + ClimbFrame::kChoices, avoid);
    }
    sheet.draw(ClimbFrame::ledgeTiles, drawLedge);
    sheet.draw(ClimbFrame::selectorPlate, drawSelectorPlate);
}

}  // namespace tufflo::art

/*
 * Draws the park's tiles: the wooden backing, one tile per mode, the tile for what is still to
 * come, and a badge and a store tile for each edition. The tiles with a picture go through
 * drawWindow, which paints a landscape clipped to the window and hands back a stage for the
 * actors. Actors go on that stage, while lettering and ribbons go on the original canvas,
 * unclipped and at its own scale. The backing is a separate frame that shares the window's box and
 * radius, so pictures fit its hollow.
 */
#include "art/common/park/park_interface.h"
#include "art/common/posters/actors.h"
#include "art/common/posters/posters.h"
#include "art/common/themes/theme.h"

namespace tufflo::art {

namespace {

using namespace palette;

/// The picture of a tile, inside the frame of its backing.
constexpr Box kWindow = Box::around({0, -1}, 100, 100);
// The backing's hollow and the pictures both use this radius; the wooden frame adds 7 to it for
// its outer corners.
constexpr double kWindowRadius = 14;

// Holds what the badge and the store tile of one edition have in common, so both show the same
// sheep, name and colours.
struct Edition {
    std::string_view name;
    SheepLook sheep;
    Tones tones;
    SheetFrame storeTile;
    scenery::Landscape landscape;
};

/// In the order of the badges.
constexpr Edition kEditions[]{
    {"WHITE", SheepLook::white, kGreen, ParkInterface::whiteStoreTile, {rgb(0x2cc9bd), rgb(0xd6fbe4)}},
    {"PINK",
     SheepLook::pink,
     {rgb(0xff6fae), rgb(0xd1408a)},
     ParkInterface::pinkStoreTile,
     {rgb(0xb48cf2), rgb(0xffe6ef)}},
    {"BLUE", SheepLook::blue, kBlue, ParkInterface::blueStoreTile, {rgb(0x3f7de8), rgb(0xc9f3ff)}},
};

void drawBacking(const Canvas& canvas) {
    const Theme& theme = meadowTheme();
    const Box board = Box::around({}, 116, 118);
    const Shape frame = box(board, kWindowRadius + 7);
    canvas.flat(frame.moved({0, 2.5}), kGroundShadow, 0);
    canvas.paint(frame, theme.timber, {.outline = 2, .shade = 3});
    // The grain is clipped to the frame, and the hollow painted next covers it in the middle.
    theme.drawGrain(canvas.inside(frame), board);
    canvas.flat(box(kWindow, kWindowRadius), theme.hollow);
}

/// Returns a stage for the actors, who stand above the tile's label.
Canvas drawWindow(const Canvas& canvas, const scenery::Landscape& landscape) {
    const Shape window = box(kWindow, kWindowRadius);
    canvas.flat(window, kPlum);
    // The stage keeps the clip, so anything drawn on it later is cut off at the window's edge too.
    Canvas stage = canvas.inside(window).at({0, 23}).scaled(1.36);
    // At a scale of 1.36 the 80 units become about 109, from x -54 to 54 and y -53 to 56, which
    // covers the whole window with a little to spare.
    scenery::drawLandscape(stage, {-40, -56, 80, 80}, landscape);
    return stage;
}

void drawModeTile(const Canvas& canvas, const Game& game) {
    game.drawHero(drawWindow(canvas, game.landscape), 0);
    write(canvas, game.name, {0, 38},
          {.size = 25, .tones = game.tones, .maxWidth = 98, .edge = 0.13, .bounce = 0.5});
}

/// The lock is laid over its lower half.
void drawComingSoonTile(const Canvas& canvas) {
    // No actor appears here, so the returned stage is not used.
    drawWindow(canvas, {rgb(0x4a4470), rgb(0x8d87b0), rgb(0x6f8f86)});
    write(canvas, "Coming", {0, -33}, {.size = 22, .tones = kCream, .edge = 0.13});
    write(canvas, "soon!", {0, -12}, {.size = 22, .tones = kGold, .edge = 0.13});
}

void drawRibbon(const Canvas& canvas, const Edition& edition) {
    // The tails start at x 16 and the band painted next reaches 23.5, so the band hides where they
    // begin and they seem to come from behind it.
    canvas.paint(polygon({{16, -4}, {29.5, -4}, {26.5, 2.5}, {29.5, 9}, {16, 9}}, 0.8).paired(),
                 edition.tones.shade, {.outline = 1.3});
    canvas.paint(box(Box::around({}, 47, 15), 4), edition.tones, {.outline = 1.4, .shade = 2});
    write(canvas, edition.name, {0, -0.6}, {.size = 12, .maxWidth = 44, .edge = 0.12});
}

void drawStoreTile(const Canvas& canvas, const Edition& edition) {
    const Canvas stage = drawWindow(canvas, edition.landscape);
    vignette::sheep(stage.at({0, 3}).scaled(1.05), edition.sheep,
                    vignette::trot(0, {Eyes::open, Mouth::grin}));
    scenery::drawSparkle(stage, {-27, -27}, 4);
    scenery::drawSparkle(stage, {28, -33}, 3);
    write(canvas, "Tufflo Park", {0, -38}, {.size = 16, .maxWidth = 92, .edge = 0.14});
    // Enlarged 1.7 times, the band is about 80 units wide and its tails reach x 50 on either side,
    // the width of the window.
    drawRibbon(canvas.at({0, 40}).scaled(1.7), edition);
}

void drawBadge(const Canvas& canvas, const Edition& edition) {
    canvas.paint(puff({0, -4}, 25.5, 25.5, 14), kGold, {.shade = 1.6});
    canvas.flat(circle({0, -4}, 20), edition.tones.light, 1.1);
    drawSheepHead(canvas.at({0, -4}).scaled(1.35), edition.sheep);
    // The ribbon comes last because it lies across the lower part of the disc and the sheep's
    // head.
    drawRibbon(canvas.at({0, 20}), edition);
}

}  // namespace

void addParkTiles(Portfolio& portfolio) {
    addToParkSheet(portfolio, ParkInterface::tileBacking, drawBacking);
    addToParkSheet(portfolio, ParkInterface::comingSoonTile, drawComingSoonTile);
    // The list of codes is indexed without a check, so there must be no more mode frames than its
    // seven entries.
    for (int mode = 0; mode < ParkInterface::modeTiles.count; ++mode) {
        addToParkSheet(portfolio, ParkInterface::modeTiles[mode],
                       [mode](const Canvas& canvas) { drawModeTile(canvas, gameOf(kParkModes[mode])); });
    }
    for (int plus = 0; plus < ParkInterface::editionBadges.count; ++plus) {
        // The edition is copied and then captured by value, so each drawing owns its data and does
        // not depend on this loop's variables.
        const Edition edition = kEditions[plus];
        addToParkSheet(portfolio, ParkInterface::editionBadges[plus],
                       [=](const Canvas& canvas) { drawBadge(canvas, edition); });
        addToParkSheet(portfolio, edition.storeTile,
                       [=](const Canvas& canvas) { drawStoreTile(canvas, edition); });
    }
}

}  // namespace tufflo::art

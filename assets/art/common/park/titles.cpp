/*
 * Draws the titles of the park's games and the logo of the family. A game's title is its name
 * followed by a small token; the name and its tones come from the table of games, found by code,
 * and the token from a table here. Both are drawn inside one bordered call, so a single cream
 * border surrounds them.
 */
#include "art/cast/flowers.h"
#include "art/cast/props.h"
#include "art/cast/wolf_head.h"
#include "art/common/park/park_interface.h"
#include "art/common/posters/games.h"

namespace tufflo::art {

namespace {

using namespace palette;

/// What follows the name in a title: some 36 units across, around the origin.
using Token = void (*)(const Canvas&);

void drawGrassToken(const Canvas& canvas) {
    scenery::drawTallGrass(canvas.at({0, 16}).scaled(1.9));
}

void drawMelonToken(const Canvas& canvas) {
    drawMelon(canvas.at({0, 3}).scaled(1.7), 8);
}

void drawBalloonToken(const Canvas& canvas) {
    // Both balloons share this canvas and so the same hand. The red one is drawn second and
    // overlaps the blue.
    const Canvas hand = canvas.at({0, 20}).scaled(1.5);
    scenery::drawBalloon(hand, {4.5, -9}, kBlue);
    scenery::drawBalloon(hand, {-3.5, -13}, kRed);
}

void drawWolfToken(const Canvas& canvas) {
    drawWolfHead(canvas.at({0, 5}).rotated(8).scaled(1.1), WolfLook::plain, SpriteView::front);
}

void drawFenceToken(const Canvas& canvas) {
    scenery::drawFence(canvas.at({0, 17}).scaled(1.4, 1.8), 2);
}

void drawFlagToken(const Canvas& canvas) {
    scenery::drawFinishFlag(canvas.at({-13, 22}).rotated(8).scaled(1.2, 0.95), 0);
}

void drawBoltToken(const Canvas& canvas) {
    canvas.paint(polygon({{-2, -21}, {13, -21}, {4, -5}, {14, -5}, {-8, 23}, {-2, 3}, {-12, 3}}, 1.5), kGold,
                 {.outline = 2.4});
}

void drawFlowerToken(const Canvas& canvas) {
    // The leaves go first so that the flower covers the point where they meet.
    canvas.paint(leaf({0, 6}, {17, 19}, 9).paired(), kLeaf, {.outline = 2});
    drawFlower(canvas.rotated(10), 15, kPink, 2.2);
}

// Matched by position with the park's list of mode codes: the bolt is last here as TBlt is last
// there. A new mode needs an entry in both.
constexpr Token kModeTokens[]{drawGrassToken, drawMelonToken, drawBalloonToken, drawWolfToken,
                              drawFenceToken, drawFlagToken,  drawBoltToken};

void drawTitle(const Canvas& canvas, const Game& game, Token drawToken) {
    constexpr double kTokenRoom = 46;
    const Lettering style{.size = 47.5, .tones = game.tones, .maxWidth = 178, .bounce = 0.8};
    // The width is measured with the very style used for writing, so the limit on width is already
    // in it and the token follows the real end of the name.
    const double width = textShape(game.name, style).bounds().width;
    canvas.bordered(1.8, kCream, [&] {
        // Name and token are centred as a pair. A name 178 wide runs from x -112 to 66, and its
        // token, centred at 93 and some 36 across, ends at 111.
        drawToken(canvas.at({width / 2 + 4, -1}));
        write(canvas, game.name, {-kTokenRoom / 2, -4.5}, style);
    });
}

/// The right end stays clear for the edition's badge.
void drawFamilyLogo(const Canvas& canvas) {
    canvas.bordered(1.8, kCream, [&] {
        write(canvas, "Tufflo", {-24, -1}, {.size = 57, .maxWidth = 186, .bounce = 0.8});
        // The first pair spells out its types so that the list has a type to deduce; the second
        // can then use bare braces.
        for (const auto& [spot, tones] : {std::pair{Point{-106, 20}, kPink}, {{60, 21}, kYellow}}) {
            canvas.at(spot).paint(leaf({}, {12, 3}, 6).paired(), kGreen, {.outline = 1.4});
            drawFlower(canvas.at(spot), 6.5, tones, 1.4);
        }
    });
}

}  // namespace

void addParkTitles(Portfolio& portfolio) {
    const auto addTitle = [&](const SheetFrame& frame, std::string_view code, Token token) {
        addToParkSheet(portfolio, frame,
                       [=](const Canvas& canvas) { drawTitle(canvas, gameOf(code), token); });
    };
    addToParkSheet(portfolio, ParkInterface::familyLogo, drawFamilyLogo);
    for (int mode = 0; mode < ParkInterface::modeTitles.count; ++mode)
        addTitle(ParkInterface::modeTitles[mode], kParkModes[mode], kModeTokens[mode]);
    addTitle(ParkInterface::parkTitle, "TFLPrk", drawFlowerToken);
}

}  // namespace tufflo::art

// The small things strewn over the ground. They have no outline: nobody should swerve for a daisy.

#include <array>

#include "art/tiles/tile_art.h"

namespace tufflo::art::tiles {
namespace {

constexpr Color kStalk = rgb(0x5cab43);
constexpr Color kCornflower = rgb(0x8fa8ff);

void drawBloom(const Canvas& canvas, Color petal, Color heart) {
    Shape petals;
    // Five petals, 72 degrees apart, the first at -90, which is straight up.
    for (int i = 0; i < 5; ++i) petals += circle(polar(3, 72 * i - 90), 2.3);
    // The stalk colour also fills a copy of the petals, shifted slightly down. It has to come
    // before the petals, so that just a thin green rim shows below them.
    canvas.fill(leaf({0, 1}, {7.5, 5}, 3.4) + petals.moved({0.3, 1}), kStalk);
    canvas.fill(petals, petal);
    canvas.fill(circle({}, 1.8), heart);
}

void daisy(const Canvas& canvas) {
    drawBloom(canvas, palette::kWhite, palette::kGold.base);
}

void campion(const Canvas& canvas) {
    drawBloom(canvas, rgb(0xffb0d4), palette::kGold.base);
}

void buttercup(const Canvas& canvas) {
    drawBloom(canvas.scaled(0.85), palette::kYellow.base, palette::kOrange.base);
}

void poppy(const Canvas& canvas) {
    drawBloom(canvas, rgb(0xff6b62), palette::kMouth);
}

void bluebell(const Canvas& canvas) {
    drawBloom(canvas.scaled(0.9), kCornflower, palette::kWhite);
}

void tuft(const Canvas& canvas) {
    // `paired()` applies to the slanting blade alone; the upright one in the middle is not
    // doubled.
    canvas.stroke(line({{0, 3}, {0, -4}}) + line({{3.5, 3}, {5.5, -2}}).paired(), kStalk, 1.5);
}

void clover(const Canvas& canvas) {
    canvas.stroke(curve({{0, 0}, {0.5, 3.5}, {2.5, 6}}), kStalk, 1);
    // The leaves at 0, 115 and -115 degrees leave a wider gap of 130 degrees at the bottom, where
    // the stalk comes out.
    for (const double turn : {0.0, 115.0, -115.0}) canvas.rotated(turn).fill(heart({0, -2.7}, 5), kStalk);
}

void pebble(const Canvas& canvas) {
    canvas.fill(ellipse({0.3, 1}, 3.4, 2.3), palette::kGroundShadow.faded(0.6));
    canvas.fill(ellipse({}, 3.2, 2.2), rgb(0xcdd6c4));
}

void toadstool(const Canvas& canvas) {
    canvas.fill(capsule({0, 0}, {0, 3.5}, 2.8), palette::kCream);
    canvas.fill(wedge({0, 0.5}, 4.6, 180, 360), palette::kRed.base);
    canvas.fill(circle({-1.8, -1.4}, 0.9) + circle({1.4, -2.2}, 0.8), palette::kWhite);
}

void butterfly(const Canvas& canvas) {
    const Canvas tilted = canvas.rotated(20);
    // The brackets make `paired()` double both wings of one side, the large and the small.
    tilted.fill((ellipse({3, -1.8}, 3.2, 2.3, -35) + circle({2.2, 2}, 1.9)).paired(), palette::kOrange.base);
    tilted.stroke(line({{0, -2.5}, {0, 3}}), palette::kWood.shade, 1.2);
}

using Plant = void (*)(const Canvas&);

/// A decoration tile: one plant, and perhaps a smaller one beside it.
struct Sprinkle {
    Plant plant;
    // Null means that the plant stands alone; `drawDecoration` tests for it before the call.
    Plant companion = nullptr;
};

// The tile's variant is the index, so the order of the rows decides which picture a variant shows.
// `plant` is called without a test and would be null in a row left out, so every variant needs a
// row.
constexpr std::array<Sprinkle, ParkTile::decoration.count> kSprinkles{{
    {tuft},
    {daisy},
    {tuft, tuft},
    {campion},
    {clover, clover},
    {daisy, daisy},
    {tuft, buttercup},
    {tuft, pebble},
    {bluebell},
    {poppy, tuft},
    {toadstool, toadstool},
    {buttercup, buttercup},
    {campion, daisy},
    {butterfly, clover},
}};

void drawDecoration(const Canvas& canvas, Tile tile) {
    const auto [plant, companion] = kSprinkles[tile.variant];
    // Each variant turns the place by another 137.5 degrees: variant 1 lies at 137.5, variant 2 at
    // 275.
    const Point place = polar(9, 137.5 * tile.variant);
    plant(canvas.at(place));
    // The factor -0.9 puts the companion across the middle from the plant, 8.1 units out instead
    // of 9.
    if (companion) companion(canvas.at(place * -0.9).scaled(0.8));
}

/// Enough of one flower that neighbouring tiles make a drift.
TileDrawing drift(Plant flower) {
    return [flower](const Canvas& canvas, Tile tile) {
        constexpr double kGoldenAngle = 137.5;
        // The seed is the variant alone, so a variant comes out the same in every bake. The order
        // of the draws below matters too: an extra one shifts all that follow.
        Random random(tile.variant);
        const double turn = random.between(0, 360);
        // Two to four blooms: variant 0 gets 2, variant 1 gets 3, variant 2 gets 4, and variant 3
        // starts again at 2.
        const int blooms = 2 + tile.variant % 3;
        // The loop runs one round more than there are blooms, and that last round draws the tuft.
        for (int i = 0; i <= blooms; ++i) {
            const Plant plant = i < blooms ? flower : tuft;
            const Point place = polar(random.between(9.5, 13.5), turn + kGoldenAngle * i);
            plant(canvas.at(place).scaled(random.between(0.7, 1.05)));
        }
    };
}

}  // namespace

TileDrawings flowerDrawings() {
    return {{"decoration", drawDecoration},
            {"daisies", drift(daisy)},
            {"poppies", drift(poppy)},
            {"bluebells", drift(bluebell)}};
}

}  // namespace tufflo::art::tiles

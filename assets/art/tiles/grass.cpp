// Grass to eat, what is left of it, and grass to hide in. All of it is blades, edged in green and not in
// plum, so that nobody takes it for an obstacle.

#include "art/tiles/tile_art.h"

namespace tufflo::art::tiles {
namespace {

struct Sward {
    Color back;
    Color front;
    Color ink;
};
constexpr Sward kJuicy{rgb(0x4cc241), rgb(0xc2f556), rgb(0x256e38)};
constexpr Sward kTall{rgb(0x2f9d6c), rgb(0x5cc784), rgb(0x1c6250)};
constexpr Color kStubble = rgb(0x62ad45);
constexpr Color kBitten = rgb(0xd8f09a);

Shape blade(Point root, Point tip, double width) {
    return leaf(root, tip, width, (tip.x - root.x) * -0.16);
}

/// A fan of blades from one root, the middle ones the longest.
Shape fan(Random& random, int blades, Point size, double bladeWidth) {
    Shape all;
    for (int i = 0; i < blades; ++i) {
        const double side = 2.0 * i / (blades - 1) - 1;
        const double height = size.y * (1 - 0.42 * side * side) * random.between(0.88, 1);
        all += blade({side * size.x * 0.25, 0}, {side * size.x, -height}, bladeWidth);
    }
    return all;
}

void drawGrass(const Canvas& canvas, Tile tile) {
    Random random(tile.variant);
    const Canvas root = canvas.at({0, 14});
    root.shadow({0, 0}, 14, 4.5, palette::kGroundShadow.faded(0.7));
    root.flat(fan(random, 5, {16, 29}, 8), kJuicy.back, 1.3, kJuicy.ink);
    root.flat(fan(random, 4, {10.5, 22}, 7), vertical(-18, kJuicy.front, 4, kJuicy.back), 1, kJuicy.ink);
    root.stroke(line({{-4, 0.4}, {4, 0.4}}), kJuicy.ink, 1.6);
}

void drawEatenGrass(const Canvas& canvas, Tile tile) {
    Random random(tile.variant);
    canvas.fill(ellipse({0, 12}, 12, 4.5), kStubble.faded(0.45));
    for (int stalk = -2; stalk <= 2; ++stalk) {
        const Point root{stalk * 3.6, 13.5 - std::abs(stalk) * 0.6};
        const Point bite = root + Point{stalk * 0.8, -random.between(3, 7)};
        canvas.stroke(line({root, bite}), kStubble, 2.8);
        canvas.fill(ellipse(bite, 1.4, 1), kBitten);
    }
}

/// A clump of long blades, rooted on the origin.
void drawClump(const Canvas& canvas, Random& random, double height, Color color) {
    canvas.flat(fan(random, 5, {11, height}, 5.5), vertical(-height, color.lighter(0.3), 0, color), 1,
                kTall.ink);
}

void drawTallGrass(const Canvas& canvas, Tile tile) {
    Random random(tile.variant);
    const Canvas side = tile.variant == 0 ? canvas : canvas.mirrored();
    side.shadow({0, 13}, 20, 7, kTall.back.faded(0.5));
    drawClump(side.at({-8.5, 5}), random, 25, kTall.back);
    drawClump(side.at({8.5, 9}), random, 27, kTall.back);
    drawClump(side.at({-1, 14}), random, 25, mix(kTall.back, kTall.front, 0.5));
}

/// Drawn over whoever stands in the tall grass.
void drawTallGrassFront(const Canvas& canvas, Tile tile) {
    Random random(tile.variant + 2);
    const Canvas side = tile.variant == 0 ? canvas : canvas.mirrored();
    drawClump(side.at({8.5, 17}), random, 18, kTall.front);
    drawClump(side.at({-8.5, 19}), random, 21, kTall.front);
}

}  // namespace

TileDrawings grassDrawings() {
    return {{"grass", drawGrass},
            {"eatenGrass", drawEatenGrass},
            {"tallGrass", drawTallGrass},
            {"tallGrassFront", drawTallGrassFront}};
}

}  // namespace tufflo::art::tiles

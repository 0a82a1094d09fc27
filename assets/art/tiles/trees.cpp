// Trees and bushes.

#include <array>

#include "art/tiles/tile_art.h"

namespace tufflo::art::tiles {
namespace {

constexpr Tones kBark{rgb(0x9c6238), rgb(0x74432e), rgb(0xb97f4c)};
constexpr Tones kFreshLeaf{rgb(0x58b84e), rgb(0x389447), rgb(0x8ad866)};
constexpr Tones kDeepLeaf{rgb(0x2f8d50), rgb(0x216a47), rgb(0x4fae5a)};
constexpr Tones kBlossom{rgb(0xffb3d1), rgb(0xec83b4), rgb(0xffdcea)};
constexpr Tones kNeedles{rgb(0x2c8f68), rgb(0x1d6856), rgb(0x55b67c)};
/// The woods are the distance: their edge is softer than the outline of things near by.
constexpr Color kWoodsInk = rgb(0x1f5040);

struct Crown {
    Tones leaves;
    Tones fruit;
    // Counts from the front of kFruitPlaces, which has seven places, so it must not exceed 7.
    int fruits = 0;
};

// The tile's variant is an unchecked index into this list, so fruit trees may only come in
// variants 0 to 3.
constexpr std::array kFruitTrees{Crown{palette::kLeaf, palette::kRed, 5}, Crown{kFreshLeaf, palette::kRed, 4},
                                 Crown{palette::kLeaf, palette::kOrange, 5},
                                 Crown{kBlossom, palette::kWool, 5}};
constexpr std::array kOaks{Crown{palette::kLeaf, palette::kRed, 7}, Crown{kFreshLeaf, palette::kRed, 0}};
constexpr std::array kBushes{Crown{palette::kLeaf, palette::kRed, 0},
                             Crown{palette::kLeaf, palette::kPink, 5}, Crown{kDeepLeaf, palette::kRed, 4}};
constexpr std::array kWoods{Crown{kDeepLeaf, palette::kRed, 0}, Crown{palette::kLeaf, palette::kRed, 0}};

// Places on a crown, as shares of its radii.
constexpr std::array<Point, 7> kFruitPlaces{
    {{-0.5, -0.2}, {0.15, -0.55}, {0.55, 0}, {-0.1, 0.3}, {-0.55, 0.4}, {0.35, 0.5}, {-0.3, -0.62}}};
constexpr std::array<Point, 3> kTuftPlaces{{{-0.35, -0.45}, {0.2, -0.15}, {-0.3, 0.1}}};

void drawCrown(const Canvas& canvas, const Crown& crown, Point radii, Color ink = palette::kPlum) {
    const auto scaledUp = [&](Point place) { return Point{place.x * radii.x, place.y * radii.y}; };
    // Wider crowns get more lobes: 11 for an oak's radius of 39.5, since 39.5 / 7 is cut to 5, and
    // 8 for a bush's 18.5.
    const int lobes = 6 + static_cast<int>(radii.x / 7);
    canvas.paint(puff({}, radii.x, radii.y, lobes, crown.fruits), crown.leaves,
                 {.shade = radii.y * 0.3, .ink = ink});
    for (const Point place : kTuftPlaces) {
        canvas.stroke(arc(scaledUp(place), radii.x * 0.17, 205, 335), crown.leaves.light, 1.5);
    }
    for (int i = 0; i < crown.fruits; ++i) {
        canvas.paint(circle(scaledUp(kFruitPlaces[i]), 1.4 + radii.y * 0.055), crown.fruit,
                     {.outline = 0.9, .highlight = Highlight::spot});
    }
}

/// Stands on the origin.
void drawTrunk(const Canvas& canvas, double width, double height, Color ink = palette::kPlum) {
    const double half = width / 2;
    canvas.shadow({1, -1}, 12 + width * 0.7, 4 + width * 0.15);
    // The trunk widens over its last 5 units to 1.6 times its width at the ground, so the height
    // must be more than 5.
    canvas.paint(
        polygon(
            {{-half, -height}, {half, -height}, {half, -5}, {half * 1.6, 0}, {-half * 1.6, 0}, {-half, -5}},
            2),
        kBark, {.shade = width * 0.5, .ink = ink});
}

void drawFruitTree(const Canvas& canvas, Tile tile) {
    // Odd variants carry their crown 5 higher, at -12 instead of -7; with a vertical radius of 23
    // it still reaches well below the trunk's top at -2.
    const double lift = tile.variant % 2 * 5;
    drawTrunk(canvas.at({0, 30}), 8, 32);
    drawCrown(canvas.at({0, -7 - lift}), kFruitTrees[tile.variant], {19.3, 23});
}

void drawOak(const Canvas& canvas, Tile tile) {
    drawTrunk(canvas.at({0, 36}), 17, 28);
    canvas.flat(ellipse({-1, 28}, 2, 2.8), kBark.shade.darker(), 0);
    drawCrown(canvas.at({0, -8}), kOaks[tile.variant], {39.5, 31.5});
}

void drawPine(const Canvas& canvas, Tile) {
    drawTrunk(canvas.at({0, 35}), 7, 16);
    // Tiers go from the lowest up, so that each new hem covers the tip of the one before: the
    // first tip is at 23 - 29 = -6, above the second hem at 7.
    for (const auto& [half, hem] : {std::pair{21.0, 23.0}, {18.0, 7.0}, {14.0, -10.0}}) {
        canvas.paint(polygon({{0, hem - 29}, {half, hem}, {0, hem + 3}, {-half, hem}}, 5), kNeedles,
                     {.shade = 5});
    }
}

void drawBush(const Canvas& canvas, Tile tile) {
    canvas.shadow({0.5, 14}, 19, 6);
    drawCrown(canvas.at({0, 0.5}), kBushes[tile.variant], {18.5, 15.5});
}

/// A tree grows on every inner corner, the two sorts by turns, and each spreads over the four tiles there.
void drawWoods(const Canvas& canvas, Tile tile) {
    // The four tiles round a corner must agree on its tree, which holds when neighbours' variants
    // differ in parity: variant 0 gives its lower right corner (0 + 1 + 1) % 2 = 0, and variant 1
    // to the right gives the same corner (1 + 0 + 1) % 2 = 0.
    const auto sortAt = [&](Point corner) { return (tile.variant + (corner.x > 0) + (corner.y > 0)) % 2; };
    Points corners = cornersInside(tile);
    // Higher trees are drawn first so that lower ones stand in front. On a level, sort 0 precedes
    // sort 1, which stands 7 lower, so overlaps do not depend on the order in which the corners
    // came.
    std::ranges::sort(corners, {}, [&](Point corner) { return std::pair{corner.y, sortAt(corner)}; });
    for (const Point corner : corners) {
        const int sort = sortAt(corner);
        const Canvas tree = canvas.at(corner + Point{0, sort * 7.0});
        drawTrunk(tree.at({0, 27}), 9, 20, kWoodsInk);
        drawCrown(tree.at({0, -10}), kWoods[sort], {29.0 - 3 * sort, 27.0 - 2 * sort}, kWoodsInk);
    }
}

}  // namespace

TileDrawings treeDrawings() {
    return {{"fruitTree", drawFruitTree},
            {"oak", drawOak},
            {"pine", drawPine},
            {"bush", drawBush},
            {"woods", drawWoods}};
}

}  // namespace tufflo::art::tiles

// Fences and hedges, which reach out to their neighbours.

#include "art/tiles/tile_art.h"

namespace tufflo::art::tiles {
namespace {

constexpr Tones kPost{rgb(0xeab873), rgb(0xc98f52), rgb(0xf8d9a0)};
constexpr Tones kRail{rgb(0xdba05e), rgb(0xb97c47), rgb(0xefc284)};
constexpr Tones kHedge{rgb(0x35964a), rgb(0x216b42), rgb(0x62bf58)};

/// The way to the middle of each neighbour that the tile is linked to.
Points linkedNeighbours(Tile tile) {
    Points neighbours;
    for (int side = 0; side < 4; ++side) {
        // Bit n of the shape stands for the direction 90 * (n - 1) degrees, so shape 5, with bits
        // 0 and 2 set, gives the points at -90 and 90 degrees. A tile without links gives an empty
        // list.
        if (tile.shape & 1 << side) neighbours.push_back(polar(kSide, 90 * (side - 1)));
    }
    return neighbours;
}

void drawFence(const Canvas& canvas, Tile tile) {
    constexpr Point kFoot{1.5, 15};
    constexpr Finish kRailFinish{.shade = 1.4};
    Shape shadow = ellipse(kFoot, 9, 4.5);
    // The arms join the foot in one shape that is filled once; filled one by one, the faded colour
    // would build up where they overlap.
    for (const Point to : linkedNeighbours(tile)) shadow += capsule(kFoot, kFoot + to, 5);
    canvas.fill(shadow, palette::kGroundShadow.faded(0.6));

    // The first pair spells out its type because the list takes its element type from it. The
    // rails run on to the neighbour's middle, well past the tile's edge at kSide / 2, so no
    // rounded end shows at the seam.
    for (const auto& [link, reach] : {std::pair{maps::kLinkLeft, -kSide}, {maps::kLinkRight, kSide}}) {
        if (!(tile.shape & link)) continue;
        for (const double y : {-5.0, 6.0}) canvas.paint(capsule({0, y}, {reach, y}, 5), kRail, kRailFinish);
    }
    if (tile.shape & maps::kLinkUp) canvas.paint(capsule({}, {0, -kSide}, 4.5), kRail, kRailFinish);

    // The post comes after the side and upper rails to hide their inner ends, and before the lower
    // rail, which passes in front of it and over the nail at y 6.
    canvas.paint(polygon({{0, -18}, {5.5, -12}, {5.5, 15}, {-5.5, 15}, {-5.5, -12}}, 2), kPost, {.shade = 4});
    canvas.fill(circle({0, -5}, 0.9) + circle({0, 6}, 0.9), palette::kWood.shade);
    if (tile.shape & maps::kLinkDown) canvas.paint(capsule({0, 4}, {0, kSide}, 4.5), kRail, kRailFinish);
}

void drawSprig(const Canvas& canvas, Color color) {
    canvas.stroke(path("M-4 0 Q-2 3 0 0.5 Q2 3 4 0"), color, 1.3);
}

void drawHedge(const Canvas& canvas, Tile tile) {
    const Shape clump = puff({0, -1}, 17.5, 16.5, 9, 2);
    const Shape joint = puff({0, -1}, 16, 15, 8, 5);
    Shape hedge = clump;
    // The neighbour places the same joint and the same two clumps from its own side, so both tiles
    // agree on the outline where they meet.
    for (const Point to : linkedNeighbours(tile)) hedge += joint.moved(to / 2) + clump.moved(to);
    canvas.fill(hedge.moved({1.5, 5}), palette::kGroundShadow);
    canvas.paint(hedge, kHedge, {.shade = 6});

    drawSprig(canvas.at({-5, -8}), kHedge.light);
    drawSprig(canvas.at({5, 1}), kHedge.shade);
    for (const Point to : linkedNeighbours(tile)) {
        // The offset does not turn with the direction. Both tiles therefore put this sprig at the
        // same spot on their common edge, and its halves match.
        drawSprig(canvas.at(to / 2 + Point{2, -6}), kHedge.light);
        drawSprig(canvas.at(to / 2 + Point{-4, 2}), kHedge.shade);
    }
}

}  // namespace

TileDrawings boundaryDrawings() {
    return {{"fence", drawFence}, {"hedge", drawHedge}};
}

}  // namespace tufflo::art::tiles

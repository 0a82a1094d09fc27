// Things of one tile that stand in the way. Each nearly fills its tile and wears the full outline.

#include <array>

#include "art/tiles/tile_art.h"

namespace tufflo::art::tiles {
namespace {

constexpr Tones kRock{rgb(0xaab0c8), rgb(0x7c82a2), rgb(0xd6daea)};
constexpr Tones kBark{rgb(0xa5693c), rgb(0x7a4830), rgb(0xc48a52)};
constexpr Color kHeartwood = rgb(0xf3cf94);
constexpr Tones kStraw{rgb(0xf7cf55), rgb(0xdb9f35), rgb(0xffeb9a)};
constexpr Tones kPumpkin{rgb(0xff9430), rgb(0xdb6424), rgb(0xffbd66)};

void drawFooting(const Canvas& canvas) {
    canvas.shadow({0.5, 14.5}, 20, 6);
}

void drawRock(const Canvas& canvas, Tile tile) {
    drawFooting(canvas);
    const Canvas rock = tile.variant == 0 ? canvas : canvas.mirrored();
    const Shape boulder = polygon({{-19, 15}, {-16, -5}, {-6, -16}, {9, -14}, {18, 0}, {18, 15}}, 5);
    // The second variant mirrors the shape and not the canvas, so `paint` works in the same frame
    // for both. The flat details after it go through the mirrored canvas instead.
    canvas.paint(tile.variant == 0 ? boulder : boulder.mirrored(), kRock);
    rock.fill(polygon({{-12, -4}, {-5, -12}, {6, -11}, {0, -4}}, 2), kRock.light);
    rock.stroke(line({{9, -4}, {5, 2}, {8, 7}}), kRock.shade, 1.4);
    // The other variant goes on to get moss, clipped to the mirrored boulder that was painted
    // above, and a small stone at its foot.
    if (tile.variant == 0) return;
    canvas.inside(boulder.mirrored()).fill(puff({-8, -13}, 12, 7, 7), palette::kLeaf.light);
    canvas.paint(ellipse({11, 12}, 7, 5), kRock);
}

/// A sawn face with its year rings.
void drawSawnFace(const Canvas& canvas, Point radii) {
    canvas.flat(ellipse({}, radii.x, radii.y), kHeartwood, 1.3);
    // Both radii shrink by the same share, so the rings keep the shape of the face: on the stump,
    // 13.8 gives rings of about 8.6 and 3.5.
    for (const double share : {0.62, 0.25}) {
        canvas.stroke(ellipse({}, radii.x * share, radii.y * share), palette::kWood.base, 1.1);
    }
}

void drawLog(const Canvas& canvas, Tile) {
    drawFooting(canvas);
    // Trunk and branch are one shape, so a single outline runs round both with no line where they
    // join.
    canvas.paint(box({-19, -8, 36, 23}, 8) + capsule({-6, -4}, {-9, -13}, 7), kBark);
    canvas.paint(leaf({-7, -13}, {2, -17}, 5), palette::kGreen, {.outline = 1.1});
    canvas.stroke(line({{-13, -1}, {-2, -1}}) + line({{-9, 5}, {1, 5}}), kBark.shade, 1.4);
    // The face is centred on the trunk's height, which runs from -8 to 15, and reaches x 18.8,
    // just past the trunk's end at 17. It therefore covers the whole sawn end and must be drawn
    // last.
    drawSawnFace(canvas.at({11, 3.5}), {7.8, 11.4});
}

void drawStump(const Canvas& canvas, Tile) {
    drawFooting(canvas);
    canvas.paint(path("M-14 -7 H14 Q13 7 19 13 Q14 16 8 14 Q1 19 -6 14 Q-13 17 -19 13 Q-13 7 -14 -7 Z"),
                 kBark);
    canvas.stroke(line({{-7, 3}, {-8, 10}}) + line({{1, 4}, {1, 9}}) + line({{8, 3}, {9, 9}}), kBark.shade,
                  1.4);
    // The ellipse lies along the flat upper edge of the trunk at y -7 and hides it, so it follows
    // the bark.
    drawSawnFace(canvas.at({0, -7}), {13.8, 7.5});
}

void drawBale(const Canvas& canvas) {
    const Shape bale = box({-18, -13, 36, 29}, 6);
    canvas.paint(bale, kStraw);
    canvas.inside(bale).fill(box({-18, -13, 36, 9}), kStraw.light);
    for (const Point stalk : Points{{-15, 1}, {-3, 0}, {-2, 5}, {11, 3}, {-16, 7}, {-3, -8}}) {
        canvas.stroke(line({stalk, stalk + Point{4.5, 0}}), kStraw.shade, 1.2);
    }
    // The strings overrun the bale at both ends, from -14 to 17 against -13 to 16, and the clip
    // trims them to its edge.
    canvas.inside(bale).stroke(curve({{7, -14}, {8.5, 0}, {7.5, 17}}).paired(), palette::kRed.shade, 2);
}

void drawHaycock(const Canvas& canvas) {
    canvas.paint(path("M0 -17 C12 -16 18 0 19 14 L13 13 L10 16 L4 14 L0 17 L-4 14 L-10 16 L-13 13 L-19 14 "
                      "C-18 0 -12 -16 0 -17 Z"),
                 kStraw);
    for (const Point stalk : Points{{-5, -10}, {4, -9}, {-10, 0}, {0, -2}, {9, 0}, {-5, 5}, {5, 5}}) {
        // Stalks lean outwards in proportion to their distance from the middle: the one at x -10
        // ends at -12, the one at 0 hangs straight down.
        canvas.stroke(line({stalk, stalk + Point{stalk.x * 0.2, 5}}), kStraw.shade, 1.3);
    }
}

void drawHay(const Canvas& canvas, Tile tile) {
    drawFooting(canvas);
    // The variant picks the drawing and must be 0 or 1. A new drawing needs the same signature as
    // the others, because the array takes one common type.
    std::array{drawBale, drawHaycock}[tile.variant](canvas);
}

void drawAppleCrate(const Canvas& canvas) {
    // The back row comes first, the front row overlaps it, and the crate, whose top is at y -5,
    // then hides the lower part of the front apples.
    for (const Point apple : Points{{-5, -12}, {5, -12}, {-10, -7}, {0, -7}, {10, -7}}) {
        canvas.paint(circle(apple, 5), palette::kRed, {.outline = 1.3, .highlight = Highlight::spot});
    }
    canvas.paint(box({-17, -5, 34, 21}, 2), palette::kWood, {.shade = 2});
    canvas.stroke(line({{-16, 2}, {16, 2}}) + line({{-16, 9}, {16, 9}}), palette::kWood.shade, 1.2);
    canvas.flat(box({12, -5, 5, 21}, 1.5).paired(), palette::kWood.light, 1.1);
}

void drawPumpkin(const Canvas& canvas) {
    canvas.paint(capsule({0, -9}, {3, -16}, 5, 4), palette::kLeaf);
    // Three ellipses, two of them from `paired()`, merge into one lobed body. It is painted after
    // the stalk to cover its lower end.
    canvas.paint(ellipse({8, 3}, 10.5, 13).paired() + ellipse({0, 3}, 9, 14), kPumpkin);
    canvas.stroke(curve({{3, -9}, {7.5, 3}, {4, 15}}).paired(), kPumpkin.shade, 1.5);
    canvas.paint(leaf({-1, -10}, {-12, -14}, 6), palette::kGreen, {.outline = 1.1});
}

void drawBarrel(const Canvas& canvas) {
    const Shape barrel = path("M-13 -12 Q-19 2 -13 14 Q0 20 13 14 Q19 2 13 -12 Z");
    canvas.paint(barrel, palette::kWood);
    canvas.inside(barrel).stroke(curve({{5, -10}, {6.5, 3}, {5, 18}}).paired(), palette::kWood.shade, 1.1);
    for (const double y : {-4.0, 7.0}) {
        // The hoops sag in the middle to suggest a round barrel. Their ends at x 17 are left to
        // the clip, which cuts them along the curved sides.
        canvas.inside(barrel).stroke(curve({{-17, y}, {0, y + 4}, {17, y}}), palette::kStone.shade, 2.8);
    }
    // The lid follows the staves and hoops because it covers the barrel's straight upper edge at y
    // -12.
    canvas.flat(ellipse({0, -12}, 13, 5), palette::kWood.light, 1.4);
    canvas.fill(ellipse({0, -12}, 10, 3.2), palette::kBlue.base);
}

void drawHarvest(const Canvas& canvas, Tile tile) {
    drawFooting(canvas);
    // Variants 0, 1 and 2 are the crate, the pumpkin and the barrel; no other value may come in.
    std::array{drawAppleCrate, drawPumpkin, drawBarrel}[tile.variant](canvas);
}

void drawBeehive(const Canvas& canvas, Tile) {
    drawFooting(canvas);
    canvas.paint(box({-17, 11, 34, 6}, 2), palette::kWood, {.shade = 1.5});
    // The rings are painted from the bottom up, each over the one below. They are 8 thick and at
    // most 7 apart, so no gap shows between them.
    for (const auto& [half, y] : {std::pair{11.0, 7.0}, {10.5, 0.0}, {7.5, -6.5}, {2.5, -12.0}}) {
        canvas.paint(capsule({-half, y}, {half, y}, 8), kStraw, {.outline = 1.3, .shade = 2});
    }
    canvas.fill(path("M-4 11 V7 Q0 1 4 7 V11 Z"), palette::kPlum);
    const Canvas bee = canvas.at({15, -14});
    bee.fill(ellipse({0, -3}, 1.8, 2.4), palette::kWhite);
    bee.flat(ellipse({}, 3, 2.1), palette::kYellow.base, 0.8);
    bee.stroke(line({{0.3, -2}, {0.3, 2}}), palette::kPlum, 1.2);
}

void drawSignpost(const Canvas& canvas, Tile) {
    canvas.shadow({0.5, 16}, 14, 4.5);
    canvas.paint(box({-3.5, -18, 7, 35}, 2), kBark);
    // Board and picture share this canvas, so they tilt together while the post stays upright.
    const Canvas board = canvas.at({0, -5}).rotated(-4);
    board.paint(polygon({{-17, -9}, {11, -9}, {19, 0}, {11, 9}, {-17, 9}}, 2), palette::kWood);
    board.fill(puff({-3, -0.5}, 7, 5, 7), palette::kWhite);
    board.fill(ellipse({5, -1}, 3, 2.5) + capsule({-6, 4}, {-6, 6}, 1.6) + capsule({0, 4}, {0, 6}, 1.6),
               palette::kPlum);
}

/// Planted on a fence post.
void drawFlag(const Canvas& canvas, Tile) {
    canvas.paint(capsule({0, -17}, {0, 14}, 3), palette::kWool, {.outline = 1.3, .shade = 1});
    const Shape cloth = path("M1 -16 Q6 -19 10 -16 T19 -16 V-2 Q14 1 10 -2 T1 -2 Z");
    canvas.flat(cloth, palette::kWhite, 1.3);
    // The squares are the dark fields of a chequer of three by three on a cloth from x 1 to 19.
    // The outer rows are 7 high and the middle one 5, because the outer ones must reach past the
    // wavy hems, where the clip trims them.
    for (const Point square : Points{{1, -19}, {13, -19}, {7, -12}, {1, -7}, {13, -7}}) {
        canvas.inside(cloth).fill(box({square.x, square.y, 6, square.y == -12 ? 5.0 : 7.0}),
                                  palette::kRed.base);
    }
    canvas.flat(circle({0, -17.5}, 2), palette::kGold.base, 1.1);
}

}  // namespace

TileDrawings obstacleDrawings() {
    return {{"rock", drawRock},         {"log", drawLog},         {"stump", drawStump},
            {"hay", drawHay},           {"harvest", drawHarvest}, {"beehive", drawBeehive},
            {"signpost", drawSignpost}, {"flag", drawFlag}};
}

}  // namespace tufflo::art::tiles

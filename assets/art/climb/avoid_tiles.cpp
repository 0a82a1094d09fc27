/*
 * Paints the tiles to avoid and the scraps that fly off them, and hands both out as a table of
 * function pointers. Each tile painter starts with drawSlab, which fills the frame and returns the
 * view of the face on which the rest is drawn. The variant mirrors, turns, moves or swaps the
 * parts, and it is the only thing that seeds the random ones. The painters share nothing but
 * constant colours, so order matters only within a painter, where later shapes cover earlier ones.
 */
#include "art/climb/foliage.h"
#include "art/climb/tile_style.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Tones kBramble{rgb(0x24605a), rgb(0x1a494b), rgb(0x33786a)};
constexpr Tones kThorn{rgb(0x6b5280), rgb(0x4f3c68), rgb(0x866a98)};
constexpr Tones kStorm{rgb(0x46508a), rgb(0x373d70), rgb(0x5a66a3)};
constexpr Tones kSlate{rgb(0x626882), rgb(0x4b4e69), rgb(0x7a819b)};
constexpr Tones kBrick{rgb(0x85505a), rgb(0x683c4e), rgb(0x9c6568)};

Color grout(const Tones& tones) {
    return tones.shade.darker(0.4);
}

/// A slab with a dark joint round it, so that the lanes show. Returns a view of its face.
Canvas drawSlab(const Canvas& canvas, const Tones& tones) {
    // The whole frame takes the joint's colour first. The face then leaves 1.4 units free on each
    // side, so two slabs side by side show a joint of 2.8.
    canvas.flood(grout(tones));
    const Shape face = box(canvas.frame().inset(1.4), 7);
    canvas.paint(face, tones, {.outline = 0, .shade = 3});
    return canvas.inside(face);
}

// Each point after the first bears a thorn, 8 units wide along the heading from the point before,
// with its tip 9.6 units out from the course. The side flips between 90 and -90 degrees, so seven
// points give six alternating thorns. They join the stem's shape before the single paint call,
// which outlines the briar as one piece.
void drawBriar(const Canvas& canvas, const Points& course) {
    Shape briar = curve(course).thickened(5.4);
    double side = 90;
    for (std::size_t i = 1; i < course.size(); ++i) {
        const double heading = (course[i] - course[i - 1]).angle();
        const Point root = course[i];
        briar +=
            polygon({root + polar(4, heading), root + polar(9.6, heading + side), root - polar(4, heading)});
        side = -side;
    }
    canvas.paint(briar, kThorn, {.outline = 1.2, .shade = 1.4, .ink = grout(kBramble)});
}

void drawBrambleTile(const Canvas& canvas, int variant) {
    const Canvas face = drawSlab(canvas, kBramble);
    Random random(variant + 11);
    for (int i = 0; i < 16; ++i) {
        const Point root = random.within(canvas.frame());
        face.fill(leaf(root, root + polar(19, random.between(0, 360)), 9),
                  i % 2 == 0 ? kBramble.shade : kBramble.light);
    }
    // The other variant is the mirror image, and its lower briar is also flattened to 0.8 of its
    // height.
    const Canvas thicket = face.scaled(variant == 0 ? 1 : -1, 1);
    drawBriar(thicket, {{-46, -14}, {-28, -24}, {-12, -20}, {4, -11}, {20, -13}, {32, -24}, {46, -30}});
    drawBriar(thicket.scaled(1, variant == 0 ? 1 : 0.8),
              {{-46, 30}, {-28, 16}, {-12, 15}, {4, 23}, {20, 24}, {32, 15}, {46, 12}});
}

void drawStormTile(const Canvas& canvas, int variant) {
    constexpr Tones kThunderhead{rgb(0x6a72a8), rgb(0x555c94), rgb(0x8189bb)};
    const Canvas face = drawSlab(canvas, kStorm);
    for (int drop = 0; drop < 5; ++drop) {
        // The drops stand 12 apart from x = -22 to x = 26 and alternate between y = 12 and y = 21.
        // Variant 1 starts with the lower one.
        const Point top{-22.0 + 12 * drop, 12.0 + 9 * ((drop + variant) % 2)};
        face.stroke(line({top, top + Point{-3, 8}}), kStorm.light, 2.2);
    }
    if (variant == 1)
        face.fill(polygon({{-1, 2}, {9, 2}, {4, 14}, {10, 14}, {-4, 32}, {-1, 19}, {-7, 19}}, 0.6),
                  rgb(0x9d8fc4));
    // The bolt starts at y = 2, so the cloud has to come after it to cover its upper end.
    face.paint(puff({0, -10}, 29, 18, 8, variant + 2), kThunderhead, {.outline = 0, .shade = 4});
    face.stroke(line({{-12, -14}, {-5, -11}}).paired() + path("M-4,-3 Q0,-7 4,-3"), kStorm.shade, 2);
}

void drawRockTile(const Canvas& canvas, int variant) {
    // Half a turn for variant 1 swaps the corners of the light and dark patches. The cracks below
    // turn with them.
    const Canvas face = drawSlab(canvas, kSlate).rotated(180 * variant);
    face.fill(polygon({{-30, -28}, {-4, -31}, {-10, -12}, {-28, -6}}, 4), kSlate.light.faded(0.45));
    face.fill(polygon({{12, 8}, {31, 2}, {30, 28}, {6, 30}}, 4), kSlate.shade.faded(0.5));
    const Shape cracks = variant == 0 ? line({{9, -40}, {3, -22}, {11, -11}, {-1, 3}, {2, 14}})
                                      : line({{-40, 6}, {-22, 2}, {-12, 12}, {4, 4}, {14, 9}});
    // The first branch starts on a point of the main crack, (11, -11) or (-12, 12), so the two
    // must be changed together.
    const Shape branch =
        variant == 0 ? line({{11, -11}, {23, -8}, {27, -15}}) + line({{-40, 22}, {-26, 18}, {-19, 25}})
                     : line({{-12, 12}, {-14, 24}, {-7, 30}}) + line({{22, -40}, {18, -26}, {25, -19}});
    face.fill(cracks.thickened(3.6, 0.8) + branch.thickened(2.2, 0.6), grout(kSlate));
    face.fill(circle({-20, -19}, 2) + circle({-14, -23}, 1.2) + circle({21, 21}, 2.2), kSlate.shade);
}

void drawBrickTile(const Canvas& canvas, int variant) {
    const Canvas face = drawSlab(canvas, kBrick.shade.darker(0.15));
    Random random(variant + 4);
    for (int course = 0; course < 4; ++course) {
        // Even courses hold two bricks, from -39 and 0. Odd ones start half a brick further left
        // and hold three, from -58.5, -19.5 and 19.5, so that the upright joints are staggered.
        for (double left = -39.0 - 19.5 * (course % 2); left < 39; left += 39) {
            const Color clay = mix(kBrick.base, kBrick.shade, random.between(0, 0.55));
            face.paint(box(Box{left, -39 + 19.5 * course, 39, 19.5}.inset(1), 3),
                       {clay, kBrick.shade, kBrick.light}, {.outline = 0, .shade = 2});
        }
    }
    // The mirrored wear also drops by one course, 19.5, because the joints there are staggered the
    // other way. The crack thus stays within one brick and the moss on a level joint in both
    // variants.
    const Canvas wear = face.scaled(variant == 0 ? 1 : -1, 1).at({0, 19.5 * variant});
    wear.fill(line({{8, -19}, {4, -12}, {9, -8}, {6, -1}}).thickened(2.2, 0.8), grout(kBrick));
    wear.fill(puff({-22, -20}, 10, 4, 7, variant), rgb(0x4c7358));
}

void drawDeadLeaf(const Canvas& canvas, int variant) {
    // The root is at y = 11 and the tip at y = -11, so the leaf is centred on the origin about
    // which drawBroken turns it.
    drawLeaf(canvas.at({0, 11}), {-3.0 * variant, -22}, variant == 0 ? Tones(kBramble.light) : kThorn, 1);
}

void drawStormScrap(const Canvas& canvas, int variant) {
    canvas.paint(puff({}, 12 - 3 * variant, 10 - 2 * variant, 7, variant), kStone, {.outline = 0});
}

void drawRockScrap(const Canvas& canvas, int variant) {
    canvas.paint(shard(variant), kSlate.light, {.outline = 1.2});
}

void drawBrickScrap(const Canvas& canvas, int variant) {
    canvas.paint(shard(variant).scaled(1.1, 0.75), kBrick.light, {.outline = 1.2});
}

}  // namespace

const TileStyles& avoidStyles() {
    // The position in the table is the style's number less one. addTiles reads this table and
    // tapStyles with the same index.
    static constexpr TileStyles styles{{
        {drawBrambleTile, drawDeadLeaf},
        {drawStormTile, drawStormScrap},
        {drawRockTile, drawRockScrap},
        {drawBrickTile, drawBrickScrap},
    }};
    return styles;
}

}  // namespace tufflo::art

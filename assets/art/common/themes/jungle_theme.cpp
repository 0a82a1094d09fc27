/*
 * Defines the jungle theme: its colours and the bamboo, twine and leaves that panels and buttons
 * are decorated with. The drawing functions are reached through the pointers in the theme, so code
 * that uses them need not know which theme it has.
 */
#include "art/cast/flowers.h"
#include "art/common/themes/theme.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Color kNode = rgb(0x5d7a34);
constexpr Color kCanopy = rgb(0x1f6656);
constexpr Color kUndergrowth = rgb(0x17494b);
constexpr Tones kTwine{rgb(0xe6b873), rgb(0xb9843f)};
// Used for the praise buttons as well as for the flower of the sprig.
constexpr Tones kHibiscus{rgb(0xff6b7d), rgb(0xd13f68)};

void drawNodes(const Canvas& canvas, const Box& area) {
    const auto drawNode = [&](Point from, Point to, Point along) {
        canvas.stroke(line({from + along, to + along}), kBamboo.light, 1);
        canvas.stroke(line({from, to}), kNode, 1.1);
    };
    // At least two, because the spacing divides by one less than the count. A width of 120 gives
    // five, at shares from 0.32 to 0.68 in steps of 0.09.
    const int across = std::max(2, static_cast<int>(area.width / 24));
    for (int i = 0; i < across; ++i) {
        const double share = 0.32 + 0.36 * i / (across - 1);
        drawNode(area.at(share, 0), area.at(share, 1), {1, 0});
    }
    drawNode(area.at(0, 0.5), area.at(1, 0.5), {0, 1});
}

void drawCane(const Canvas& canvas, double length, double thickness) {
    const Box area = Box::around({}, length, thickness);
    canvas.paint(box(area.inset(0, 0.6), 4), kBamboo, {.shade = thickness * 0.28});
    // A length of 160 gives three segments with joints at one and two thirds. Below 26 the count
    // is 0, and the loop with its divisions is skipped.
    const int segments = static_cast<int>(std::round(length / 52));
    for (int i = 0; i < segments; ++i) {
        const Point gleam = area.at((i + 0.5) / segments, 0.32);
        canvas.stroke(line({gleam - Point{13, 0}, gleam + Point{7, 0}}), kBamboo.light, 1.5);
        // The first segment has no joint before it, only the end of the cane.
        if (i == 0) continue;
        canvas.paint(box(Box::around(area.at(1.0 * i / segments, 0.5), 3.2, thickness + 0.8), 1.6),
                     {kBamboo.light, kBamboo.base}, {.outline = 1.1, .shade = thickness * 0.28});
    }
}

void drawFrond(const Canvas& canvas, double length, Color color) {
    Shape frond;
    // Seven pairs of leaves, shorter and steeper towards the tip: the angle goes from -38 to -61
    // degrees.
    for (double share = 0.1; share < 0.9; share += 0.13) {
        const Point root{0, -length * share};
        frond += leaf(root, root + polar(length * 0.42 * (1.15 - share), -35 - 30 * share), length * 0.09)
                     .paired();
    }
    // Filled as one shape, so that a translucent colour does not darken where leaves overlap.
    canvas.fill(frond + leaf({}, {0, -length * 1.1}, length * 0.05), color);
}

void drawJungleDepths(const Canvas& canvas, const Box& area) {
    const Canvas face = canvas.inside(box(area));
    face.flood(vertical(area.top, kCanopy, area.bottom(), kUndergrowth));
    // The fixed seed keeps the fronds from changing between drawings.
    Random random(5);
    for (double angle = 10; angle < 360; angle += 30) {
        const Point heading = polar(0.62, angle);
        // Twelve fronds are rooted around the edge, some outside the area, and turned towards the
        // middle, give or take 25 degrees.
        drawFrond(
            face.at(area.at(0.5 + heading.x, 0.5 + heading.y)).rotated(angle - 90 + random.between(-25, 25)),
            random.between(70, 105), kLeaf.base.faded(0.17));
    }
}

void drawLashing(const Canvas& canvas) {
    // Two cords each way; the second pair crosses over the first.
    for (const double turn : {45, -45}) {
        for (const double offset : {-1.7, 1.7}) {
            canvas.rotated(turn).paint(capsule({-6.5, offset}, {6.5, offset}, 2.6), kTwine, {.outline = 1});
        }
    }
}

void drawSprig(const Canvas& canvas) {
    for (const Point tip : {Point{-18, -6}, {18, -7}, {-9, -18}, {8, -20}}) {
        canvas.paint(leaf({}, tip, 10), kLeaf, {.outline = 1.3, .shade = 1.4});
        canvas.stroke(line({tip * 0.2, tip * 0.8}), kLeaf.light, 0.8);
    }
    // The flower comes last and covers the point where the leaves meet.
    drawFlower(canvas.at({0, -3}), 6.6, kHibiscus);
}

}  // namespace

const Theme& jungleTheme() {
    // Built on the first call and kept from then on, so references to it stay valid.
    static const Theme theme{
        .code = "ZRB",
        .go = {rgb(0x2fc66f), rgb(0x1b8a55)},
        .usual = {rgb(0xff9a3d), rgb(0xd6632b)},
        .social = {rgb(0x2fc1d6), rgb(0x1f85a8)},
        .extra = {rgb(0xa678e8), rgb(0x704bb8)},
        .praise = kHibiscus,
        .stop = kRed,
        .timber = kBamboo,
        .hollow = rgb(0x143238),
        .drawGrain = drawNodes,
        .drawBeam = drawCane,
        .drawBoarding = drawJungleDepths,
        .drawJoint = drawLashing,
        .drawSprig = drawSprig,
    };
    return theme;
}

}  // namespace tufflo::art

/*
 * Draws the swipe game's three pictures: the fencer, his sword and the clearing he stands in. Each
 * has a drawing function of its own, and addSwipePictures adds them under their files and sizes.
 * Parts are painted from the back forward, so the order of the calls decides what covers what.
 */
#include "art/cast/flowers.h"
#include "art/cast/monkey.h"
#include "art/prototypes/prototypes.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Tones kJacket{rgb(0xf4f1fb), rgb(0xbdb6d9)};
constexpr Color kMoss = rgb(0x3f9d63);
constexpr Color kClearing = rgb(0xd9b77c);

/// A fencer from above, who tips his head back to look at the player.
void drawFigure(const Canvas& canvas) {
    const Shape arms = curve({{18, 12}, {35, 8}, {39, -8}}).thickened(20, 15).paired();
    // Arms and shoulders are joined into one shape first, so that no outline runs between them.
    canvas.paint(arms + ellipse({0, 11}, 32, 19), kJacket, {.outline = 2, .shade = 3.5});
    canvas.paint(box(Box::around({39, -10}, 16, 6), 2.5).paired(), kBlue);
    canvas.paint(circle({39, -19}, 7.4).paired(), kSkin, {.outline = 2});
    canvas.paint(ellipse({0, 11}, 19, 14), kBlue);
    drawMonkeyHead(canvas.at({0, -2}).scaled(1.6), MonkeyRole::melonThrower, {Eyes::fierce, Mouth::grin});
}

void drawSword(const Canvas& canvas) {
    const Shape blade = polygon({{-6, 24}, {-6.5, -34}, {0, -48}, {6.5, -34}, {6, 24}}, 1);
    canvas.flat(blade, kSilver.base);
    // Covers the right half, from x = 0, and the clip trims it to the blade's edge.
    canvas.inside(blade).fill(box({0, -50, 8, 80}), kSilver.shade);
    canvas.stroke(line({{-3, -31}, {-3, 2}}), kWhite, 1.6);
    canvas.paint(box({-3.4, 26, 6.8, 16}), kRed);
    for (const double y : {32, 36}) canvas.stroke(line({{-3, y + 1}, {3, y - 1}}), kRed.shade, 1.2);
    // Guard and pommel come after the grip, to cover its ends.
    canvas.paint(curve({{-9.6, 22}, {0, 25.5}, {9.6, 22}}).thickened(5.4) + circle({0, 42}, 4.6), kGold,
                 {.shade = 1.5});
    canvas.flat(circle({0, 25}, 2.2), kTeal.base, 1);
}

void drawFern(const Canvas& canvas, double reach, Color color) {
    for (int heading = 0; heading < 360; heading += 45)
        canvas.paint(leaf({}, polar(reach, heading), reach * 0.42),
                     {color, color.darker(0.18), color.lighter(0.15)}, {.outline = 0});
}

/// A raked ring of sand in the jungle, centred on where the fencer stands.
void drawBackdrop(const Canvas& canvas) {
    const Box& area = canvas.frame();
    const Point centre{0, 100};
    canvas.flood(vertical(area.top, kMoss.darker(0.2), area.bottom(), kMoss));
    const Shape clearing = circle(centre, 132);
    canvas.flat(clearing, kClearing, 5, kClearing.darker(0.18));
    for (const double radius : {44, 64, 84, 104})
        canvas.stroke(circle(centre, radius), kClearing.darker(0.08), 3);
    canvas.stroke(circle(centre, 120), kCream.faded(0.8), 5);

    // One seeded stream serves stones, flowers and ferns, so an extra draw shifts all that follow
    // it.
    Random random(6);
    // The stepping stones stop above -50, short of the clearing, whose top is at 100 - 132 = -32.
    for (double y = area.top + 22; y < -50; y += 41)
        canvas.paint(ellipse({44 * swing(y / 260), y}, 25, 15, random.between(-12, 12)),
                     {kClearing, kClearing.darker(0.25)}, {.outline = 0});
    // Rows go on past the lower edge, so that ferns rooted just outside the picture still reach
    // into it.
    for (double y = area.top; y < area.bottom() + 40; y += 44) {
        for (const double side : {-1, 1}) {
            // The clearing spans -32 to 232 and is wide enough to reach where flowers grow, so the
            // rows beside it get ferns only.
            if (y < -30 || y > 230)
                drawFlower(canvas.at({side * random.between(78, 128), y + random.between(0, 30)}), 5,
                           side < 0 ? kPink : kYellow, 0);
            drawFern(canvas.at({side * random.between(168, 190), y}).rotated(random.between(0, 45)),
                     random.between(34, 46), mix(kLeaf.shade, kLeaf.light, random.between(0, 0.8)));
        }
    }
}

}  // namespace

void addSwipePictures(Portfolio& portfolio) {
    addPicture(portfolio, SwipePicture::figure, drawFigure);
    addPicture(portfolio, SwipePicture::sword, drawSword);
    addPicture(portfolio, SwipePicture::backdrop, drawBackdrop);
}

}  // namespace tufflo::art

/*
 * Draws the signs and flashes laid over the sheep games, such as clouds, crosses, the aiming ring,
 * the charge meter and blows. Each function paints one picture round the origin, and some take a
 * variant number to choose between shapes. addMarkers ties them to their frames on the effects
 * sheet, and nothing is kept between drawings.
 */
#include "art/cast/props.h"
#include "art/cast/sheep.h"
#include "art/park_sprites/sheets.h"

namespace tufflo::art {

namespace {

using namespace palette;

/// Clouds drift over the field, so whatever is beneath must show through.
void drawCloud(const Canvas& canvas, int variant) {
    const Shape heap = variant == 0
                           ? circle({-36, 10}, 17) + circle({-12, -7}, 25) + circle({19, -1}, 20) +
                                 circle({41, 12}, 15) + ellipse({-10, 17}, 26, 13) + ellipse({20, 17}, 22, 12)
                           : circle({-42, 8}, 12) + circle({-22, 0}, 17) + circle({8, -6}, 21) +
                                 circle({35, 5}, 15) + ellipse({-16, 12}, 24, 10) + ellipse({16, 12}, 24, 11);
    // Heap and curls share one fade, and the heap has no outline, which keeps the cloud soft.
    canvas.faded(0.6, [&] {
        canvas.paint(heap, {kWhite, rgb(0xd6e8fa)}, {.outline = 0, .shade = 6});
        canvas.stroke(arc({-22, 8}, 9, 20, 130) + arc({14, 4}, 11, 10, 110), rgb(0xd6e8fa), 2.2);
    });
}

void drawCross(const Canvas& canvas, double reach) {
    const Shape stroke = capsule({-reach, -reach}, {reach, reach}, reach * 0.85);
    canvas.bordered(1.6, kWhite, [&] { canvas.paint(stroke.paired(), kRed); });
}

/// Well inside its frame, so that a row of them stays above the top lane and hides no wolf.
void drawLostLife(const Canvas& frame) {
    const Canvas canvas = frame.scaled(0.7);
    canvas.bordered(2.4, kWhite, [&] {
        drawFleece(canvas.at({-2, -3}), kWool, 33, 31);
        drawSheepHead(canvas.at({-2, 0}).rotated(-8).scaled(2.25), SheepLook::white,
                      {Eyes::dizzy, Mouth::wobble}, -0.6);
    });
    // Drawn after the sheep's border is closed, so the cross lies on top with a border of its own.
    // In the frame it is centred on 23 x 0.7, about 16.
    drawCross(canvas.at({23, 23}), 9.5);
}

/// It closes in from four times this size, over the field and its texts, so it is fine and light.
void drawAimRing(const Canvas& canvas) {
    Shape sight;
    // Each arc covers 54 degrees and leaves a gap of 36 round each axis. A wedge sits in the gap
    // with its tip inwards, from 29 to 22, across the ring's radius of 25.
    for (const double quarter : {0, 90, 180, 270}) {
        sight += arc({}, 25, quarter + 18, quarter + 72).thickened(1.9);
        sight += polygon({{22, 0}, {29, -3}, {29, 3}}, 0.8).rotated(quarter);
    }
    canvas.paint(sight, kRed, {.outline = 0.7, .shade = 0.4, .ink = kWhite});
}

void drawDashStreak(const Canvas& canvas) {
    struct Streak {
        double y, tail, head, width;
    };
    // Streaks widen from 0.8 at the tail to their full width at the head, and turn fully white at
    // 0.6 of the way. The second runs from -19 to 17, so it is white from about 2.6.
    for (const auto [y, tail, head, width] :
         {Streak{-12, -10, 12, 2.6}, {-4.5, -19, 17, 4}, {4, -14, 14, 4}, {11.5, -17, 9, 2.6}}) {
        canvas.fill(capsule({tail, y}, {head, y}, 0.8, width),
                    linear({tail, 0}, {head, 0}, {{0, kWhite.faded(0.2)}, {0.6, kWhite}}));
    }
}

// The chart that lies between these two is cut to a circle of 20 of their units.

void drawMeterBase(const Canvas& canvas) {
    canvas.fill(circle({}, 20), radial({}, 20, kGunmetal.base, kGunmetal.shade));
}

// The ring reaches 0.4 beyond the chart's radius of 20 and so hides its cut edge. The chart stays
// visible within 14.6, behind the bolt.
void drawMeterCover(const Canvas& canvas) {
    canvas.fill(ring({}, 20.4, 14.6), kPlum);
    canvas.paint(ring({}, 18.6, 15.8), kSilver, {.outline = 0, .shade = 1});
    canvas.flat(polygon({{3, -10}, {-6, 1.6}, {-1, 1.6}, {-3, 10}, {6, -2}, {1, -2}}, 0.6), kWhite, 1.4);
}

void drawSlash(const Canvas& canvas, int variant) {
    const Shape cut = leaf({-15, 13}, {15, -13}, 5.6, 3);
    // Variant 0 is a cross of two cuts; others give three parallel cuts, with the outer two at 0.7
    // of the size.
    const Shape cuts =
        variant == 0 ? cut.paired() : (cut + cut.scaled(0.7).moved({-6, -6}) + cut.scaled(0.7).moved({6, 7}));
    canvas.flat(cuts, kWhite, 1.3, kGold.base);
}

void drawBellWave(const Canvas& canvas) {
    for (const double radius : {10, 18, 26}) {
        // The arcs span 76 degrees about straight up and share a centre at y = 14. The white line
        // on the gold one leaves 1.1 of gold on either side.
        const Shape ripple = arc({0, 14}, radius, -128, -52);
        canvas.stroke(ripple, kGold.base, 3.8);
        canvas.stroke(ripple, kWhite, 1.6);
    }
}

/// A star whose points are long and short by turns.
Shape burst(double radius, int points) {
    return star({}, radius, radius * 0.42, points, 0.4) +
           star({}, radius * 0.74, radius * 0.42, points, 0.4).rotated(180.0 / points);
}

void drawImpact(const Canvas& canvas) {
    canvas.flat(burst(18.6, 6), kYellow.base, 0.9, kOrange.base);
    canvas.fill(burst(11.6, 6), kWhite);
}

// The layers shrink from 19 to 7 and drift up and to the left, so the red edge is widest at the
// lower right.
void drawExplosion(const Canvas& canvas) {
    canvas.paint(puff({}, 19, 19, 9, 2), {rgb(0xff7a45), kRed.shade}, {.outline = 0, .shade = 2});
    canvas.fill(puff({-0.6, -1}, 14.4, 14.4, 8, 5), kOrange.base);
    canvas.fill(puff({-1, -1.4}, 10, 10, 7, 1), kYellow.base);
    canvas.fill(burst(7, 4).moved({-1, -1.4}), kWhite);
}

}  // namespace

void addMarkers(Portfolio& portfolio) {
    Sheet& sheet = parkSheet(portfolio, ParkSheet::effects);
    sheet.draw(ParkEffect::clouds, drawCloud);
    sheet.draw(ParkEffect::lostLifeIcon, drawLostLife);
    sheet.draw(ParkEffect::lostLifeMark, [](const Canvas& canvas) { drawCross(canvas, 11.5); });
    sheet.draw(ParkEffect::aimRing, drawAimRing);
    sheet.draw(ParkEffect::dashStreak, drawDashStreak);
    sheet.draw(ParkEffect::chargeMeterBase, drawMeterBase);
    sheet.draw(ParkEffect::chargeMeterCover, drawMeterCover);
    // Variants differ only in their turn: 25 degrees, then -45, and so on in steps of 70.
    sheet.draw(ParkEffect::thrownMelon,
               [](const Canvas& canvas, int variant) { drawMelon(canvas.rotated(25 - 70 * variant), 12); });
    sheet.draw(ParkEffect::volleyMelon, [](const Canvas& canvas, int variant) {
        drawMelonBomb(canvas.rotated(35 - 60 * variant), 10);
    });
    sheet.draw(ParkEffect::slash, drawSlash);
    sheet.draw(ParkEffect::bellWave, drawBellWave);
    sheet.draw(ParkEffect::impact, drawImpact);
    sheet.draw(ParkEffect::explosion, drawExplosion);
}

}  // namespace tufflo::art

// The desert at sundown: pyramids, dunes and a caravan, and giant cactuses.

#include "art/flap/worlds/motifs.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Color kZenith = rgb(0xe8647a);
constexpr Color kMidSky = rgb(0xffa66b);
constexpr Color kHorizon = rgb(0xffe9a8);
constexpr Color kSun = rgb(0xfff6cf);
constexpr Color kHaze = rgb(0xffd2a1);
constexpr Tones kPyramid{rgb(0xf7bd7c), rgb(0xe39a6c)};
constexpr Tones kFarDune{rgb(0xeda263), rgb(0xdf8d5a), rgb(0xf7bb78)};
constexpr Tones kNearDune{rgb(0xd17b4e), rgb(0xa85844), rgb(0xe08f58)};
constexpr Tones kDust{rgb(0xf7cd7e), rgb(0xcf8f52), rgb(0xffe7a8)};
constexpr Tones kSandstone{rgb(0xc9764a), rgb(0xad5e42), rgb(0xdb9059)};
constexpr Tones kCactus{rgb(0x4dbb68), rgb(0x2d8a58), rgb(0x8cdc82)};

void sky(const Canvas& canvas) {
    drawAir(canvas, kZenith, kMidSky, kHorizon);
    drawOrb(canvas, {170, 292}, 50, kSun);
    // The streaks come after the sun, so those low enough to reach it pass in front.
    sprinkle(canvas, 8, 260, [](const Canvas& spot, Random&) {
        spot.fill(capsule({-50, 0}, {40, 0}, 9) + capsule({-14, 8}, {66, 8}, 9), kHaze.faded(0.45));
    });
}

// Lines and shade reach 99 units from the middle, while the base reaches 1.1 times the height.
// They span the whole pyramid up to a height of 90; the tallest one here is 80, with a half width
// of 88.
void drawPyramid(const Canvas& canvas, double height) {
    const Shape outline = polygon({{-height * 1.1, 0}, {0, -height}, {height * 1.1, 0}});
    const Canvas faces = canvas.inside(outline);
    canvas.fill(outline, kPyramid.base);
    for (double y = -8; y > -height; y -= 9)
        faces.stroke(line({{-99, y}, {99, y}}), kPyramid.shade.faded(0.4), 1);
    // The shaded face runs from the tip to a point 0.3 of the height right of the middle. Painted
    // last, it covers the courses on that side.
    faces.fill(polygon({{0, -height}, {height * 0.3, 0}, {99, 0}, {99, -height}}), kPyramid.shade);
}

void pyramids(const Canvas& canvas) {
    // Here `y` is the pyramid's height, not a position; all stand on y 376. Later entries overlap
    // earlier ones, so the 80 high one is in front of its neighbour. Naming `Point` once fixes the
    // list's type for the other entries.
    for (const Point peak : {Point{196, 50}, {120, 80}, {400, 62}, {452, 36}}) {
        place(canvas, {peak.x, 376}, [&](const Canvas& spot) { drawPyramid(spot, peak.y); });
    }
    // The sand lies between y 364 and 372, above the pyramids' base, and so hides their straight
    // lower edges.
    canvas.fill(Ridge{368, 4, 3}.below(), kFarDune.light);
}

void drawCamel(const Canvas& canvas) {
    canvas.fill(
        ellipse({0, -12}, 8, 4) + circle({-3, -16}, 3.2) + circle({3, -16}, 3) + ellipse({14, -20}, 3.2, 1.7),
        kNearDune.shade);
    canvas.stroke(path("M6-12Q12-11 12-20"), kNearDune.shade, 2.8);
    // The first four strokes are the legs, which go 2 units below the origin to sink into the
    // sand. The last one is the tail.
    canvas.stroke(path("M-6-11L-8 2M-4-10L-3 2M4-10L3 2M6-11L8 2M-8-13L-10-8"), kNearDune.shade, 1.4);
}

void dunes(const Canvas& canvas) {
    // The same ridge sets the height of the caravan and the palms and is then filled as the dune.
    // Changing it moves them along with the land.
    const Ridge crest{378, 12, 2, 0.2};
    for (const double x : {250, 282, 314}) place(canvas, {x, crest.heightAt(x)}, drawCamel);
    place(canvas, {60, crest.heightAt(60)}, [](const Canvas& oasis) {
        drawPalm(oasis, 40, -7, kNearDune.base, kNearDune.base);
        drawPalm(oasis.at({14, 0}), 28, 9, kNearDune.base, kNearDune.base);
    });
    canvas.fill(crest.below(), kFarDune.shade);
    // The sunlit slope swells by 16 against the crest's 12 and could rise above it in places.
    // Clipping holds it under the crest, and shade shows wherever it falls lower.
    canvas.inside(crest.below()).fill(Ridge{380, 16, 2, 0.3}.below(), kFarDune.base);
}

void scrub(const Canvas& canvas) {
    // The cactuses take their places from the bank itself, and the bank is painted after them,
    // over the feet that reach below its edge.
    const Ridge bank{408, 5, 3};
    scatter(canvas, {.count = 5, .along = bank, .smallest = 0.6}, [](const Canvas& spot, Random&) {
        spot.stroke(path("M0-14H-6Q-10-14-10-18V-26M0-19H6Q10-19 10-23V-31"), kNearDune.shade, 5);
        spot.stroke(line({{0, 4}, {0, -37}}), kNearDune.shade, 7.5);
    });
    canvas.flat(bank.below(), kNearDune.base, 2, kNearDune.light);
    scatter(canvas, {.count = 8, .along = {421}, .smallest = 0.5}, rosette(7, 15, 3.5), kNearDune.shade);
}

void drawBone(const Canvas& canvas, Random& random) {
    // Half a bone with both knobs of one end; mirroring gives the other end.
    const Shape half = box({0, -1.6, 8, 3.2}) + circle({8, -2}, 2.5) + circle({8, 2}, 2.5);
    canvas.rotated(random.between(-40, 40)).fill(half.paired(), kCream);
}

void ground(const Canvas& canvas) {
    // The strata are layered in order: the rock, a light band 6 thick, the darker rock below, a
    // lighter band 8 thick within that. The bones follow, and then the topsoil.
    canvas.fill(Ridge{424}.below(), kSandstone.base);
    canvas.stroke(Ridge{456, 3, 5}.crest(), kSandstone.light, 6);
    canvas.fill(Ridge{476, 4, 4, 0.4}.below(), kSandstone.shade);
    canvas.stroke(Ridge{504, 4, 6}.crest(), kSandstone.base, 8);
    scatter(canvas, {.count = 3, .along = {462}, .depth = 10}, drawBone);
    drawTopsoil(canvas, 421, {437, 3, 7}, kDust);
}

void cactus(const Canvas& canvas) {
    // The stem ends 32 units past `kPipeLength`, which puts its rounded far end, of radius 16,
    // entirely beyond the pipe's length.
    const Shape stem = box({-29, 2, 58, kPipeLength + 30}, 16);
    paintTube(canvas, stem, kCactus);
    canvas.inside(stem).stroke(path("M4 2Q7 12 7 30V512M12 2Q20 12 20 30V512").paired(),
                               kCactus.shade.darker(0.2), 1.3);
    for (int tuft = 0; tuft < 20; ++tuft) {
        for (const double x : {-20, 7}) {
            // Odd rows are mirrored before the move, so their tufts sit at 20 and -7 in place of
            // -20 and 7. The rows are staggered, 24 apart, from y 34 to 490.
            const Canvas spines = canvas.scaled(tuft % 2 == 0 ? 1 : -1, 1).at({x, 34.0 + 24 * tuft});
            spines.stroke(path("M-3.4-3L0 0L3.4-3M0 0V4"), kCream, 1.2);
        }
    }
    // The flowers are last so that they cover the ribs and spines beneath them.
    for (const Point at : {Point{-11, 17}, {13, 118}, {-12, 238}}) {
        canvas.paint(star(at, 11, 5.5, 6, 3), kPink, {.outline = 1.2});
        canvas.fill(circle(at, 2.6), kYellow.base);
    }
}

}  // namespace

World desert() {
    constexpr FlapWorldFrames kFrames = FlapWorld::desert;
    return {.name = "Desert",
            .frames = kFrames,
            .surface = 422,
            .sky = sky,
            .strips = {{kFrames.tallStrip(1), 352, pyramids},
                       {kFrames.tallStrip(2), 358.4, dunes},
                       {kFrames.lowStrip(6), 390.4, scrub}},
            .ground = ground,
            .pipe = cactus};
}

}  // namespace tufflo::art::flap

// A winter dawn in the mountains: firs, a cabin and a snowman, and towers of ice blocks.

#include "art/flap/worlds/motifs.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Color kZenith = rgb(0x6670cf);
constexpr Color kMidSky = rgb(0xbba4e6);
constexpr Color kHorizon = rgb(0xffd9c9);
constexpr Color kSun = rgb(0xfff3dc);
constexpr Tones kCloud{rgb(0xeedcf5), rgb(0xdcc2ec)};
constexpr Tones kPeak{rgb(0xa5a3dc), rgb(0x8c8cce)};
constexpr Tones kSnow{rgb(0xf6f8ff), rgb(0xb9c8f0), kWhite};
constexpr Color kFarSnow = rgb(0xd6d9f7);
constexpr Color kFir = rgb(0x4d8a9c);
constexpr Tones kFrozenEarth{rgb(0x7f9fdc), rgb(0x6a86cb), rgb(0xa5c2f0)};
constexpr Tones kIce{rgb(0x7fe0f5), rgb(0x42aede), rgb(0xd5faff)};

// Roughly 56 of the 70 flakes are plain dots. The others are three strokes crossing at the origin,
// which give six arms.
void sky(const Canvas& canvas) {
    drawAir(canvas, kZenith, kMidSky, kHorizon);
    drawOrb(canvas, {110, 300}, 32, kSun);
    sprinkle(canvas, 70, 340, [](const Canvas& spot, Random& random) {
        if (random.chance(0.8)) return spot.fill(circle({}, 2.2), kWhite.faded(0.65));
        spot.stroke(path("M0-6V6M-5-3L5 3M-5 3L5-3"), kWhite.faded(0.65), 1.3);
    });
}

void clouds(const Canvas& canvas) {
    // The stretch turns a cloud of about 100 by 40 into one of 120 by 32, before scatter varies
    // its size.
    scatter(canvas, {.count = 3, .along = {232, 30, 1, 0.3}, .smallest = 0.7},
            [](const Canvas& spot, Random&) { drawCloud(spot.scaled(1.2, 0.8), kCloud); });
}

void mountains(const Canvas& canvas) {
    scatter(canvas, {.count = 6, .along = {400}, .smallest = 0.68}, [](const Canvas& spot, Random&) {
        // The same peak is drawn twice, the second time in snow and clipped to the zigzag. Both
        // calls need the same 96 and 110, or the shaded sides would not line up. The zigzag runs
        // between -56 and -72, so the snow reaches 38 to 54 down from the summit.
        drawMountain(spot, 96, 110, kPeak);
        const Shape snowLine = path("M-60-120H60V-62L26-70L16-58L4-72L-10-60L-20-72L-60-56Z");
        drawMountain(spot.inside(snowLine), 96, 110, {kSnow.base, kFarSnow});
    });
    // One ridge serves both the trees and the slope. The slope is filled afterwards and hides the
    // bases of the trees, which reach 3 below it.
    const Ridge foothills{382, 6, 3};
    scatter(canvas, {.count = 40, .along = foothills, .smallest = 0.5}, polygon({{-6, 3}, {0, -16}, {6, 3}}),
            kPeak.shade.darker(0.12));
    canvas.fill(foothills.below(), kFarSnow);
}

void drawFir(const Canvas& canvas) {
    canvas.fill(box({-2, -8, 4, 12}), kWood.shade);
    // Tiers go from the bottom up, each overlapping the one beneath. They sit at -5, -16 and -27
    // with scales of 1, 0.8 and 0.6, so the tip is near -27 - 26 x 0.6, about -43.
    for (int tier = 0; tier < 3; ++tier) {
        const Canvas bough = canvas.at({0, -5.0 - 11 * tier}).scaled(1 - 0.2 * tier);
        const Shape cone = polygon({{-17, 0}, {0, -26}, {17, 0}}, 2.5);
        bough.fill(cone, kFir);
        // Clipping to the cone trims the snow to its rounded sides; only the scalloped lower edge
        // comes from the path itself.
        bough.inside(cone).fill(path("M-20-30H20V-9Q9-3 5-9Q0-3-5-9Q-9-3-20-9Z"), kSnow.base);
    }
}

// The chimney goes first, because its foot ends at -24 and has to vanish behind the thick snow on
// the roof.
void drawCabin(const Canvas& canvas) {
    canvas.fill(box({9, -38, 6, 14}), kStone.shade);
    canvas.fill(polygon({{-19, 3}, {-19, -18}, {0, -32}, {19, -18}, {19, 3}}), kWood.shade);
    canvas.stroke(line({{-23, -16}, {0, -33}, {23, -16}}), kSnow.base, 6);
    canvas.fill(box({-13, -14, 10, 9}, 1), kGold.base);
    canvas.fill(box({3, -14, 9, 17}, 1), kWood.shade.darker());
}

void drawSnowman(const Canvas& canvas) {
    // The balls overlap by 2.5 and are joined before drawing, so the outline runs round the whole
    // figure and not across its neck.
    canvas.flat(circle({0, -7}, 9) + circle({0, -20}, 6.5), kSnow.base, 1, kSnow.shade);
    canvas.stroke(path("M-5-15H5L7-9"), kRed.base, 2.6);
    canvas.fill(path("M1-21L10-19L1-18Z"), kOrange.base);
    canvas.fill(
        circle({-2, -22}, 0.9) + circle({2.5, -22.4}, 0.9) + box({-4, -33, 8, 7}) + box({-7, -27, 14, 2}),
        kStone.shade);
}

void firs(const Canvas& canvas) {
    // Unlike the foothills, the drift is filled before what stands on it. The feet lie at 403 to
    // 411, below its crest, and so appear on the snow. A fir's trunk goes 4 deeper, to 415 at
    // most, just short of the ground at 416.
    const Ridge drift{402, 3, 4};
    canvas.flat(drift.below(), kSnow.base.darker(0.04), 1.5, kSnow.shade);
    for (const Point foot :
         {Point{20, 404}, {50, 411}, {84, 403}, {216, 405}, {246, 411}, {372, 403}, {402, 410}, {466, 406}}) {
        place(canvas, foot, drawFir);
    }
    place(canvas, {156, 404}, drawCabin);
    place(canvas, {310, 409}, drawSnowman);
}

void ground(const Canvas& canvas) {
    canvas.fill(Ridge{420}.below(), kFrozenEarth.base);
    canvas.fill(Ridge{480, 6, 4}.below(), kFrozenEarth.shade);
    scatter(canvas, {.count = 14, .along = {462}, .depth = 60, .smallest = 0.5}, leaf({-10, 5}, {10, -5}, 4),
            kFrozenEarth.light);
    // Icicles point down from 432. The snow is laid over them afterwards, so their flat tops are
    // hidden and only the tips emerge from its lower edge near 434.
    scatter(canvas, {.count = 30, .along = {432}, .smallest = 0.5}, polygon({{-5, 0}, {5, 0}, {0, 26}}, 1),
            kIce.light);
    drawTopsoil(canvas, 416, {434, 4, 12}, kSnow);
}

void iceTower(const Canvas& canvas) {
    constexpr double kCourse = 28;
    paintTube(canvas, pipeShaft(), kIce);
    // Courses are 28 high, and 18 of them start within the pipe's 512. Odd ones are mirrored,
    // which moves the upright joint from x = 8 to x = -8, as in a bonded wall. The clip is set
    // before the move, so it stays with the shaft and does not follow the course.
    for (int course = 1; course * kCourse < kPipeLength; ++course) {
        const Canvas blocks =
            canvas.inside(pipeShaft()).at({0, course * kCourse}).scaled(course % 2 == 0 ? 1 : -1, 1);
        blocks.stroke(path("M-27 0H27M8 0V28"), kBlue.shade, 1.4);
        blocks.stroke(path("M-6 13L0 7M-4 18L3 11"), kIce.light, 1.5);
    }
    // The collar covers 2 to 20, and the three circles bulge from it to between 26 and 30 as
    // sagging snow. One shape keeps them free of inner outlines.
    canvas.paint(pipeCollar(2, 18, 7) + circle({-17, 20}, 7) + circle({-1, 22}, 8) + circle({17, 19}, 7),
                 kSnow, {.shade = 3});
}

}  // namespace

// The firs use lowStrip(6), which addSheets treats as resting on the ground, so that strip is kept
// down to its lower edge. The surface of 416 matches the top of the snow in ground.
World snow() {
    constexpr FlapWorldFrames kFrames = FlapWorld::snow;
    return {.name = "Snowy Peaks",
            .frames = kFrames,
            .surface = 416,
            .sky = sky,
            .strips = {{kFrames.tallStrip(1), 224, clouds},
                       {kFrames.tallStrip(2), 352, mountains},
                       {kFrames.lowStrip(6), 384, firs}},
            .ground = ground,
            .pipe = iceTower};
}

}  // namespace tufflo::art::flap

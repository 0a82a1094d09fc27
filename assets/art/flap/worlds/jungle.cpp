// The first world: a misty morning over the canopy, with a lost temple, and bamboo to fly between.

#include "art/flap/worlds/motifs.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Color kZenith = rgb(0x2fa9c9);
constexpr Color kMidSky = rgb(0x7fdcd6);
constexpr Color kHorizon = rgb(0xeaf9c8);
constexpr Color kSun = rgb(0xfffbd8);
constexpr Tones kCloud{rgb(0xd8f7f0), rgb(0xb2ebe4)};
constexpr Tones kFarPeak{rgb(0x8ed6c0), rgb(0x7ccab8)};
constexpr Tones kCanopy{rgb(0x55b596), rgb(0x47a58c), rgb(0x6cc4a0)};
constexpr Tones kTemple{rgb(0xa9cfae), rgb(0x84b69e)};
constexpr Tones kUndergrowth{rgb(0x2f8c6a), rgb(0x247560), rgb(0x43a271)};
constexpr Tones kTurf{rgb(0x74c94a), rgb(0x3f9440), rgb(0xa9e566)};
constexpr Tones kEarth{rgb(0x94603c), rgb(0x7c4c36), rgb(0xad7848)};

void sky(const Canvas& canvas) {
    drawAir(canvas, kZenith, kMidSky, kHorizon);
    drawOrb(canvas, {235, 262}, 30, kSun);
    drawCloud(canvas.at({40, 120}), kCloud);
    // The negative scale mirrors the cloud, so that the shared outline looks different from the
    // one at the left.
    drawCloud(canvas.at({285, 60}).scaled(-0.8, 0.8), kCloud);
    drawCloud(canvas.at({300, 190}).scaled(0.55), kCloud);
    for (const Point at : {Point{150, 236}, {170, 226}, {132, 222}})
        drawGull(canvas.at(at).scaled(0.7), kCanopy.base);
}

void peaks(const Canvas& canvas) {
    // Mountains up to 210 wide stand about 102 apart and overlap into a range. Their bases at 384
    // lie below the ridge filled next, which hides them.
    scatter(canvas, {.count = 5, .along = {384}, .smallest = 0.65},
            [](const Canvas& spot, Random&) { drawMountain(spot, 105, 122, kFarPeak); });
    canvas.fill(Ridge{352, 6, 3}.below(), kFarPeak.shade);
}

void drawTemple(const Canvas& canvas) {
    // From the top down, half widths go 14, 22, 30, 38, 46. Steps are 10 apart but 11 high, so
    // each covers the lower edge of the one above and no seam shows.
    for (int step = 0; step < 5; ++step) {
        const double halfWidth = 14 + 8 * step;
        canvas.paint(box({-halfWidth, -48.0 + 10 * step, 2 * halfWidth, 11}, 1.5), kTemple,
                     {.outline = 0, .shade = 3});
    }
    canvas.fill(box({-10, -62, 20, 15}) + box({-13, -66, 26, 5}, 1.5), kTemple.base);
    canvas.fill(box({-4, -58, 8, 10}), kCanopy.shade);
    // The stairway begins where the shrine ends, at y -47, and widens down to y 3, the bottom of
    // the lowest step.
    canvas.fill(polygon({{-5, -47}, {5, -47}, {10, 3}, {-10, 3}}), kTemple.light);
}

void drawBushes(const Canvas& canvas, const Row& row, const Tones& tones) {
    scatter(canvas, row, [&](const Canvas& spot, Random& random) {
        // The outline of each bush depends on a number from the spot's generator, which is the
        // same for both copies of a bush at the seam.
        spot.paint(puff({}, 32, 22, 9, random.below(99)), tones, {.outline = 0, .shade = 0});
    });
}

void canopy(const Canvas& canvas) {
    place(canvas, {250, 366}, drawTemple);
    // The trees leave x 150 to 348 free for the temple, which covers 204 to 296. Height and lean
    // come from `x` of the list entry, so the copy beyond the edge is the same tree.
    for (const double x : {36, 88, 150, 348, 410, 462}) {
        place(canvas, {x, 372}, [x](const Canvas& spot) {
            drawPalm(spot, 48 + 10 * swing(x / 130), 9 * swing(x / 90), kCanopy.shade, kCanopy.base);
        });
    }
    // The bushes are centred on the line at 374 and hide the feet of the temple and the palms. The
    // fill from 380 then hides the lower halves of the bushes.
    drawBushes(canvas, {.count = 14, .along = {374, 6, 2}, .smallest = 0.8}, kCanopy);
    canvas.fill(Ridge{380}.below(), kCanopy.base);
}

void undergrowth(const Canvas& canvas) {
    // Leaves behind, bushes, solid fill, leaves in front, then blossoms: the order gives the
    // depth. A rosette is built once per row, so its plants differ in size and place but not in
    // form.
    scatter(canvas, {.count = 7, .along = {402}, .smallest = 0.7}, rosette(7, 44, 10), kUndergrowth.shade);
    drawBushes(canvas, {.count = 13, .along = {408, 4, 3}, .smallest = 0.8}, kUndergrowth);
    canvas.fill(Ridge{408}.below(), kUndergrowth.base);
    scatter(canvas, {.count = 9, .along = {418}, .smallest = 0.6}, rosette(5, 24, 7), kUndergrowth.shade);
    scatter(canvas, {.count = 8, .along = {396}, .depth = 12, .smallest = 0.7},
            [](const Canvas& spot, Random&) {
                spot.fill(star({}, 5.5, 2.6, 5, 2), kBlush);
                spot.fill(circle({}, 1.3), kYellow.base);
            });
}

void ground(const Canvas& canvas) {
    canvas.fill(Ridge{420}.below(), kEarth.base);
    canvas.fill(Ridge{474, 5, 4}.below(), kEarth.shade);
    // Pebbles take the tone of the other layer: light ones in the upper earth, and base-coloured
    // ones in the dark earth below.
    scatter(canvas, {.count = 18, .along = {446}, .depth = 20, .smallest = 0.4}, ellipse({}, 7, 4),
            kEarth.light);
    scatter(canvas, {.count = 12, .along = {488}, .depth = 36, .smallest = 0.5}, ellipse({}, 9, 5),
            kEarth.base);
    // With 24 waves in 512 units the turf's underside is a close fringe, one wave about every 21
    // units.
    drawTopsoil(canvas, 416, {432, 3.5, 24}, kTurf);
}

void bamboo(const Canvas& canvas) {
    paintTube(canvas, pipeShaft(), kBamboo);
    // The joints are 72 apart. The grain marks are placed relative to a joint and drawn first,
    // then the ring.
    for (double y = 78; y < kPipeLength; y += 72) {
        canvas.at({0, y}).stroke(path("M-6-8V-24M5-8V-34M9 14V26"), kBamboo.shade, 1.2);
        paintTube(canvas, box({-29, y, 58, 6}, 3), kBamboo, 1.3);
    }
    // Twice the joint spacing, so leaves grow from every other joint: 78, 222, 366. A loop of
    // their own after the rings puts them on top, starting from the ring's middle at y + 3.
    for (double y = 78; y < kPipeLength; y += 144) {
        canvas.at({16, y + 3})
            .paint(leaf({}, {-24, 22}, 8, 2) + leaf({}, {-3, 28}, 8, -2), kLeaf, {.outline = 1.2});
    }
    paintTube(canvas, pipeCollar(2, 24), kBamboo);
    // Two cords, at 10 to 14 and 15 to 19, lie across the collar, which spans 2 to 26.
    for (const double y : {10, 15}) paintTube(canvas, pipeCollar(y, 4, 2), kWood, 1);
}

}  // namespace

World jungle() {
    constexpr FlapWorldFrames kFrames = FlapWorld::jungle;
    return {.name = "Jungle",
            .frames = kFrames,
            .surface = 416,
            .sky = sky,
            .strips = {{kFrames.tallStrip(1), 320, peaks},
                       {kFrames.tallStrip(2), 352, canopy},
                       {kFrames.lowStrip(6), 384, undergrowth}},
            .ground = ground,
            .pipe = bamboo};
}

}  // namespace tufflo::art::flap

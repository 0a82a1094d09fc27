// A moon of a ringed planet: craters, a base and drifting stardust, and pylons full of plasma.

#include "art/flap/worlds/motifs.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Color kVoid = rgb(0x120f33);
constexpr Color kMidSky = rgb(0x221a55);
constexpr Color kHorizon = rgb(0x2d4a86);
constexpr Color kNebula = rgb(0xb04ac8);
constexpr Color kPlasma = rgb(0x6ff7c8);
constexpr Tones kPlanet{rgb(0xd98a7c), rgb(0xb56a7c), rgb(0xedb08e)};
constexpr Tones kFarCrag{rgb(0x44508f), rgb(0x38427e)};
constexpr Tones kPlain{rgb(0x5c64a3), rgb(0x4b5291), rgb(0x8790c6)};
constexpr Tones kRubble{rgb(0x7a7db5), rgb(0x5d5f9c), rgb(0x9799cb)};
constexpr Tones kRegolith{rgb(0xbbb9dc), rgb(0x8582b4), rgb(0xe2e0f5)};

// The rings are painted whole, then hidden in part by the globe, and their lower half is painted
// again over it, so they seem to pass behind and in front. Squashed by 0.24, they reach 84 x 0.24,
// about 20 down, which fits the clip of 30.
void drawRingedPlanet(const Canvas& canvas) {
    const Shape globe = circle({}, 42);
    const Shape rings = ring({}, 84, 62).scaled(1, 0.24);
    canvas.fill(rings, kRubble.light);
    canvas.fill(globe, kPlanet.base);
    canvas.inside(globe).stroke(path("M-44-24Q0-14 44-24M-44-6Q0 4 44-6M-44 22Q0 32 44 22"), kPlanet.light,
                                6);
    // What lies in the globe but outside a larger circle, set up and to the left, is a crescent of
    // shadow. It is thickest at the lower right: 42 + 15.6 - 46, about 11.6.
    canvas.inside(globe).outside(circle({-12, -10}, 46)).flood(kMidSky.faded(0.35));
    canvas.inside(box({-90, 0, 180, 30})).fill(rings, kRubble.light);
}

void drawHomeWorld(const Canvas& canvas) {
    drawOrb(canvas, {}, 15, kBlue.shade);
    // The clip repeats the orb's radius of 15, so that land stops at the edge of the disc.
    canvas.inside(circle({}, 15)).fill(puff({-7, -6}, 8, 6, 5) + puff({8, 7}, 7, 8, 5, 1), kTeal.shade);
}

void sky(const Canvas& canvas) {
    drawAir(canvas, kVoid, kMidSky, kHorizon);
    // The glows lie beneath the stars and the two planets over them, so no star shows through a
    // globe.
    canvas.glow({30, 200}, 170, kNebula.faded(0.3));
    canvas.glow({290, 70}, 150, kTeal.shade.faded(0.3));
    drawStars(canvas, 150, 400);
    drawRingedPlanet(canvas.at({206, 332}).rotated(-16).scaled(0.85));
    drawHomeWorld(canvas.at({46, 120}));
}

void crags(const Canvas& canvas) {
    scatter(canvas, {.count = 9, .along = {440}, .smallest = 0.5},
            [](const Canvas& spot, Random&) { drawMountain(spot, 64, 76, kFarCrag); });
    // The crags have their feet at 440, and this fill from about 428 buries the lowest part of
    // them.
    canvas.fill(Ridge{428, 3, 5}.below(), kFarCrag.shade);
}

void drawBase(const Canvas& canvas) {
    // The passage runs from the middle of the large dome to the small one. It is drawn first, and
    // the large dome covers its left end as far as x = 29.
    canvas.fill(box({0, -9, 50, 12}) + mound(17, 18).moved({52, 0}), kPlain.light);
    canvas.fill(mound(29, 30), mix(kPlain.light, kPlasma, 0.3));
    canvas.stroke(path("M0-30Q14-22 15 0M0-15H25").paired(), kPlain.base, 1.2);
    canvas.stroke(line({{52, -16}, {52, -34}}), kPlain.light, 1.6);
    // The turned mound is a dish, tipped over at the top of the mast.
    canvas.at({52, -36}).rotated(145).fill(mound(9, 6), kPlain.light);
    for (const double x : {35, 46, 57}) canvas.fill(circle({x, -5}, 1.8), kGold.base);
}

// The fins are drawn before the hull, which hides their roots. They reach y = 3 while the hull
// ends at -8, so the rocket stands on its fins. Outpost sets it at 436 and then fills from about
// 435, which sinks the tips.
void drawRocket(const Canvas& canvas) {
    const Shape hull = path("M0-62Q15-42 8-8H-8Q-15-42 0-62Z");
    canvas.fill(path("M7-26Q19-16 16 3L7-9Z").paired(), kPlanet.shade);
    canvas.fill(hull, kRubble.light);
    canvas.inside(hull).fill(box({-12, -64, 24, 16}), kPlanet.shade);
    canvas.flat(circle({0, -36}, 3.6), kPlasma, 1.4, kPlain.base);
}

void outpost(const Canvas& canvas) {
    place(canvas, {120, 437}, drawBase);
    place(canvas, {380, 436}, drawRocket);
    canvas.fill(Ridge{435, 2, 3}.below(), kPlain.base);
}

// The light ellipse is larger and 1 lower. Its top edge meets that of the dark one at -3.6, while
// at the bottom it shows by 2, so the lit rim appears at the sides and on the near edge.
void drawCrater(const Canvas& canvas, const Tones& tones) {
    canvas.fill(ellipse({0, 1}, 15, 4.6), tones.light);
    canvas.fill(ellipse({}, 13, 3.6), tones.shade);
}

void rubble(const Canvas& canvas) {
    scatter(canvas, {.count = 6, .along = {454}, .smallest = 0.5}, [](const Canvas& spot, Random&) {
        spot.fill(path("M-38 2Q-22-4-17-18H17Q22-4 38 2Z"), kRubble.base);
        // The stretch makes the rim 15 x 1.15, about 17 to either side, to fit the hill's flat
        // top.
        drawCrater(spot.at({0, -19}).scaled(1.15, 1), kRubble);
    });
    canvas.fill(Ridge{452, 2, 6}.below(), kRubble.base);
}

/// This strip passes in front of the flyer, so it is kept faint.
void stardust(const Canvas& canvas) {
    scatter(canvas, {.count = 4, .along = {256, 26, 3, 0.1}, .smallest = 0.5},
            [](const Canvas& spot, Random&) {
                // The trail narrows from 3 to 0.5 and fades out completely at its far end, with
                // the star at its bright one.
                spot.fill(capsule({}, {56, 0}, 3, 0.5),
                          linear({}, {56, 0}, {{0, kPlasma.faded(0.5)}, {1, kPlasma.faded(0)}}));
                spot.fill(star({}, 5, 1.5, 4), kWhite.faded(0.8));
            });
}

void ground(const Canvas& canvas) {
    canvas.fill(Ridge{464}.below(), kRubble.base);
    drawTopsoil(canvas, 459, {490, 4, 6}, kRegolith);
    // The craters take the tones of the layer they lie in: regolith near 471, rubble from 504
    // down.
    scatter(canvas, {.count = 9, .along = {471}, .depth = 7, .smallest = 0.45},
            [](const Canvas& spot, Random&) { drawCrater(spot, kRegolith); });
    scatter(canvas, {.count = 7, .along = {504}, .depth = 18, .smallest = 0.6},
            [](const Canvas& spot, Random&) { drawCrater(spot, kRubble); });
}

void pylon(const Canvas& canvas) {
    paintTube(canvas, pipeShaft(), kSilver);
    // Six cells, 84 apart, start at 38 to 458. The plasma fills y + 1 to y + 51 with its round
    // ends and the band y + 63 to y + 73, which leaves 12 clear on both sides of the band. At 58
    // wide, the band stands out 2 beyond either side of the shaft.
    for (double y = 38; y < kPipeLength; y += 84) {
        canvas.flat(capsule({0, y + 8}, {0, y + 44}, 14), kPlasma, 1.4);
        canvas.stroke(line({{-2, y + 9}, {-2, y + 43}}), kWhite, 2.4);
        paintTube(canvas, box({-29, y + 63, 58, 10}, 2), kStone, 1.3);
    }
    paintTube(canvas, pipeCollar(2, 24, 7), kViolet);
    // The studs sit at 14, halfway down the collar, which spans 2 to 26.
    for (const double x : {-17, 0, 17}) canvas.flat(box(Box::around({x, 14}, 9, 6), 2), kGold.base, 1.1);
}

}  // namespace

World space() {
    constexpr FlapWorldFrames kFrames = FlapWorld::space;
    return {.name = "Outer Space",
            .frames = kFrames,
            .surface = 462,
            .sky = sky,
            .strips = {{kFrames.tallStrip(2), 416, crags},
                       {kFrames.tallStrip(3), 416, outpost},
                       {kFrames.lowStrip(2), 428.8, rubble},
                       {kFrames.lowStrip(1), 256, stardust}},
            .ground = ground,
            .pipe = pylon};
}

}  // namespace tufflo::art::flap

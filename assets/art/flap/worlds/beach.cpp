// A bright day by the sea: islands, sails and parasols, and striped beacons to fly between.

#include "art/flap/worlds/motifs.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Color kZenith = rgb(0x2f8fe8);
constexpr Color kMidSky = rgb(0x74c8fa);
constexpr Color kHorizon = rgb(0xe4f8ff);
constexpr Color kSun = rgb(0xfff3a6);
constexpr Tones kCloud{rgb(0xf2fbff), rgb(0xc9e8fc)};
constexpr Tones kWater{rgb(0x35bfdc), rgb(0x2aa3d6), rgb(0x84e6e6)};
constexpr Tones kIsland{rgb(0x6cc6a4), rgb(0x55b09c)};
constexpr Tones kDune{rgb(0xfbe9b8), rgb(0xefd49c)};
constexpr Tones kShore{rgb(0xf8d98c), rgb(0xdcab64), rgb(0xfff0bc)};
constexpr Color kWetSand = rgb(0xecc37c);

void sky(const Canvas& canvas) {
    drawAir(canvas, kZenith, kMidSky, kHorizon);
    drawOrb(canvas, {262, 78}, 28, kSun);
    for (const Point at : {Point{70, 286}, {98, 274}, {196, 292}}) drawGull(canvas.at(at), kWhite);
}

void clouds(const Canvas& canvas) {
    scatter(canvas, {.count = 4, .along = {212, 40, 2, 0.1}, .smallest = 0.55},
            [](const Canvas& spot, Random&) { drawCloud(spot, kCloud); });
}

void drawIsland(const Canvas& canvas) {
    // The palm comes first so that the hills hide its foot, and the strip of sand comes last to
    // cover the hills' lower edge along the water.
    drawPalm(canvas.at({26, -8}), 26, 6, kIsland.shade, kIsland.shade);
    canvas.fill(mound(50, 15).moved({6, 0}), kIsland.shade);
    canvas.fill(mound(30, 28).moved({-14, 0}), kIsland.base);
    canvas.fill(capsule({-48, 0}, {60, 0}, 4), kDune.base);
}

void drawSailingBoat(const Canvas& canvas) {
    canvas.fill(path("M1-32Q14-20 16-7H1Z"), kWhite);
    canvas.fill(path("M-1-27L-12-7H-1Z"), kYellow.base);
    canvas.fill(path("M-15-5H18L12 2H-10Z"), kRed.base);
}

void ocean(const Canvas& canvas) {
    // Each band fills everything below its ridge, so they go from far to near and a later one
    // covers the lower part of the one before. The first has no waves, which keeps the horizon
    // straight; the islands stand at 343, just below it.
    canvas.fill(Ridge{342}.below(), kWater.shade);
    canvas.fill(Ridge{358, 2, 9}.below(), kWater.base);
    canvas.fill(Ridge{381, 3, 7}.below(), kWater.light);
    scatter(canvas, {.count = 22, .along = {348}, .depth = 28, .smallest = 0.4},
            capsule({-8, 0}, {8, 0}, 1.8), kWhite.faded(0.6));
    place(canvas, {110, 343}, drawIsland);
    // The negative scale mirrors the island and 0.6 shrinks it, so it looks like another one
    // further off.
    place(canvas, {400, 343}, [](const Canvas& spot) { drawIsland(spot.scaled(-0.6, 0.6)); });
    place(canvas, {262, 356}, drawSailingBoat);
}

void drawParasol(const Canvas& canvas, const Tones& cloth) {
    canvas.fill(polygon({{2, 0}, {28, 0}, {34, 5}, {8, 5}}), cloth.light);
    // Turned before it is moved, so the pole leans about its foot in the sand and the canopy
    // swings with it.
    const Canvas top = canvas.rotated(10).at({0, -24});
    top.stroke(line({{0, -15}, {0, 26}}), kWood.base, 1.8);
    top.fill(mound(21, 14), cloth.base);
    top.fill(mound(8, 14), kWhite);
}

void drawSandcastle(const Canvas& canvas) {
    canvas.fill(path("M0-30L9-27L0-24Z"), kRed.base);
    canvas.stroke(line({{0, -30}, {0, -18}}), kWood.base, 1);
    // One half of the castle. It runs past the middle to x -1, so the mirrored half overlaps it
    // and no seam shows. The keep reaches up to -21 and hides the foot of the flagpole, which ends
    // at -18.
    canvas.fill(path("M0 0H17L15-15H12V-12H10V-15H7V-9H5V-21H2V-18H-1V0Z").paired(), kShore.shade);
    canvas.fill(mound(3, 7), kWood.base);
}

void dunes(const Canvas& canvas) {
    const Ridge tideLine{396, 3, 5};
    // The white outline along the ridge serves as the foam of the tide.
    canvas.flat(tideLine.below(), kDune.base, 3, kWhite);
    canvas.fill(Ridge{410, 2, 4}.below(), kDune.shade);
    for (const Point foot : {Point{40, 406}, {300, 408}}) {
        place(canvas, foot, [](const Canvas& spot) {
            drawPalm(spot, 36, -8, kWood.base, kLeaf.base);
            drawPalm(spot.at({10, 0}), 27, 12, kWood.base, kLeaf.light);
        });
    }
    place(canvas, {140, 404}, [](const Canvas& spot) { drawParasol(spot, kPink); });
    place(canvas, {420, 404}, [](const Canvas& spot) { drawParasol(spot, kOrange); });
    place(canvas, {226, 408}, drawSandcastle);
}

void drawShell(const Canvas& canvas, Random& random) {
    // Both kinds make the same two calls on random, in the same order. Adding a call or swapping
    // them would change the shells drawn from the numbers that follow.
    const Canvas turned = canvas.rotated(random.between(-40, 40));
    if (random.chance(0.5)) return turned.fill(star({}, 9, 4, 5, 2), kRed.light);
    turned.fill(wedge({0, 5}, 10, 215, 325) + box({-3, 2, 6, 4}, 1), kCream);
    turned.stroke(path("M0 3V-4M1 3L4.6-2.6").paired(), kShore.shade, 0.7);
}

void ground(const Canvas& canvas) {
    canvas.fill(Ridge{420}.below(), kWetSand);
    scatter(canvas, {.count = 60, .along = {444}, .depth = 84, .smallest = 0.5}, circle({}, 1.5),
            kShore.shade);
    scatter(canvas, {.count = 8, .along = {452}, .depth = 50, .smallest = 0.7}, drawShell);
    // Last, to cover the upper edge of the wet sand at 420 and whatever was scattered there. 416
    // is also the surface given in beach(), and the two have to agree.
    drawTopsoil(canvas, 416, {434, 4, 8}, kShore);
}

void beacon(const Canvas& canvas) {
    paintTube(canvas, pipeShaft(), kWool);
    Shape stripes;
    // Stripes are 32 high and repeat every 64, so red and white are equally wide. Each is 20
    // higher at its right end, so one that starts just below the pipe's end still shows there;
    // hence the loop runs 30 past it.
    for (double y = 40; y < kPipeLength + 30; y += 64) {
        stripes += polygon({{-30, y}, {30, y - 20}, {30, y + 12}, {-30, y + 32}});
    }
    // The whole shaft is painted again in red and clipped to the stripes, so the shading runs
    // unbroken across both colours.
    paintTube(canvas.inside(stripes), pipeShaft(), kRed);
    paintTube(canvas, pipeCollar(2, 22), kBlue);
    for (const double x : {-18, 0, 18}) canvas.flat(circle({x, 13}, 4), kGold.light, 1.2);
}

}  // namespace

World beach() {
    constexpr FlapWorldFrames kFrames = FlapWorld::beach;
    return {.name = "Beach",
            .frames = kFrames,
            .surface = 416,
            .sky = sky,
            .strips = {{kFrames.tallStrip(1), 192, clouds},
                       {kFrames.tallStrip(2), 352, ocean},
                       {kFrames.lowStrip(6), 384, dunes}},
            .ground = ground,
            .pipe = beacon};
}

}  // namespace tufflo::art::flap

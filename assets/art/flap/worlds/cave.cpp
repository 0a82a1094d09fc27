// Deep underground: dripstones, glowing mushrooms and a still lake, and columns of crystal.

#include "art/flap/worlds/motifs.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Color kVault = rgb(0x2c2358);
constexpr Color kGloom = rgb(0x4a3a86);
constexpr Color kDepths = rgb(0x5f86b8);
constexpr Color kFarRock = rgb(0x3a2e70);
constexpr Color kGlow = rgb(0x8ff5e0);
constexpr Color kLake = rgb(0x58b4c8);
// Nothing in this world reads the light tone of this rock, so two colours are enough.
constexpr Tones kMidRock{rgb(0x4b4690), rgb(0x413a80)};
constexpr Tones kNearRock{rgb(0x342a62), rgb(0x2a2152), rgb(0x463a7c)};
constexpr Tones kFloor{rgb(0x8570b4), rgb(0x584689), rgb(0xab98d4)};
constexpr Tones kCrystal{rgb(0xf58ad8), rgb(0xc25cc0), rgb(0xffcdf2)};

/// Stands on the origin; a negative height hangs from it.
void drawDripstone(const Canvas& canvas, double halfWidth, double height, const Tones& rock) {
    // The outline is drawn at unit size, tip at -1 and root at .1, then stretched. A height of
    // -170 flips it: the tip lands at y 170 and the root at -17, above the origin, where rock
    // painted later can cover it.
    const Shape spike = path("M-1 .1Q-.5-.2-.12-.95Q0-1.05 .12-.95Q.5-.2 1 .1Z").scaled(halfWidth, height);
    canvas.fill(spike, rock.base);
    // The same spike slid right by 0.45 of its half width and clipped to the first leaves a lit
    // strip down the left. With equal base and shade, as in the sky, the spike is a flat
    // silhouette.
    canvas.inside(spike).fill(spike.moved({halfWidth * 0.45, 0}), rock.shade);
}

void drawCrystals(const Canvas& canvas, const Tones& tones) {
    // The upright shard comes last so that it stands in front of the two leaning ones. Size falls
    // with lean: -32 gives 0.68, 34 gives 0.66 and 2 gives 0.98.
    for (const double lean : {-32, 34, 2}) {
        const Canvas shard = canvas.rotated(lean).scaled(1 - std::abs(lean) / 100);
        shard.fill(polygon({{-3, 2}, {-5, -19}, {0, -26}, {5, -19}, {3, 2}}), tones.base);
        // This polygon follows the right half of the shard's own outline, so it needs no clipping.
        shard.fill(polygon({{0, 2}, {0, -26}, {5, -19}, {3, 2}}), tones.shade);
    }
}

void sky(const Canvas& canvas) {
    drawAir(canvas, kVault, kGloom, kDepths);
    // Scattered rows run 512 units from their origin. Starting 90 to the left makes them cover x
    // -90 to 422, past both ends of the -64 to 384 that `sprinkle` fills. The pillars below
    // therefore land at -20 and 260.
    const Canvas vault = canvas.at({-90, 0});
    // Half of an hourglass: 48 wide at the top, 9 at the waist and 44 at the foot. `paired`
    // supplies the left half.
    const Shape pillar = path("M0-50H48Q8 90 9 210T44 420H0Z").paired();
    for (const double x : {70, 350})
        vault.at({x, 0}).fill(pillar, vertical(0, kFarRock, 400, kMidRock.base.faded(0.5)));
    // Sizes from 0.4 to 1 give lengths of 68 to 170. The roots sit near y 20, inside the rock that
    // is filled next down to about y 40, so this order hides their cut ends.
    scatter(vault, {.count = 11, .along = {20}, .smallest = 0.4}, [](const Canvas& spot, Random&) {
        drawDripstone(spot, 36, -170, {kFarRock, kFarRock});
    });
    vault.fill(Ridge{40, 8, 5}.above(), kFarRock);
    sprinkle(canvas, 26, 340, [](const Canvas& spot, Random&) {
        spot.glow({}, 9, kGlow.faded(0.35));
        spot.fill(circle({}, 1.4), kGlow);
    });
}

void stalagmites(const Canvas& canvas) {
    // The spikes are rooted at 366, below the lowest dip of the ridge (360 + 5), so the fill that
    // follows buries every foot. The crystals come after that fill and stand in front of the rock.
    scatter(canvas, {.count = 12, .along = {366}, .smallest = 0.35},
            [](const Canvas& spot, Random&) { drawDripstone(spot, 32, 106, kMidRock); });
    canvas.fill(Ridge{360, 5, 6}.below(), kMidRock.shade);
    scatter(canvas, {.count = 5, .along = {366}, .smallest = 0.6},
            [](const Canvas& spot, Random&) { drawCrystals(spot, kViolet); });
}

// Painted from back to front: the glow, the stem, the cap over the stem's top, then the spots on
// the cap.
void drawMushroom(const Canvas& canvas) {
    canvas.glow({0, -22}, 26, kGlow.faded(0.4));
    canvas.fill(capsule({0, 2}, {1, -20}, 7, 4), kFloor.light);
    canvas.at({1, -18}).fill(mound(14, 12), kTeal.base);
    canvas.fill(circle({-5, -22}, 2) + circle({3, -26}, 1.8) + circle({9, -21}, 1.4), kGlow);
}

void lakeside(const Canvas& canvas) {
    // A ridge without swell is a level line, here the water's edge. The gradient starts at that
    // same y, so the two numbers have to move together.
    canvas.fill(Ridge{374}.below(), vertical(374, kLake, 410, kDepths));
    scatter(canvas, {.count = 16, .along = {378}, .depth = 16, .smallest = 0.4},
            capsule({-10, 0}, {10, 0}, 1.4), kGlow.faded(0.6));
    // The boulders rise 11 to 22 units from y 412, and the mushrooms stand at 408. The near bank,
    // filled last around y 406, covers their feet, so it must stay after both rows.
    scatter(canvas, {.count = 9, .along = {412}, .smallest = 0.5}, mound(30, 22), kNearRock.light);
    scatter(canvas, {.count = 5, .along = {408}, .smallest = 0.7}, [](const Canvas& spot, Random&) {
        drawMushroom(spot);
        // A smaller, tilted companion. The offset is applied before the scaling, so it stays 17
        // units away in the parent's measure whatever its own size.
        drawMushroom(spot.at({17, 2}).rotated(14).scaled(0.55));
    });
    canvas.fill(Ridge{406, 3, 7}.below(), kNearRock.base);
}

void ceiling(const Canvas& canvas) {
    scatter(canvas, {.count = 19, .along = {6}, .smallest = 0.35}, [](const Canvas& spot, Random&) {
        drawDripstone(spot, 15, -37, {kFloor.shade, kNearRock.light});
    });
    canvas.flat(Ridge{6, 3, 11}.above(), kNearRock.light, 2, kFloor.shade);
}

void ground(const Canvas& canvas) {
    // The light rock starts at 420, under the topsoil's top of 416 and above the highest point of
    // its wavy underside (431 - 4 = 427). Raising the underside past 420 would open a gap between
    // the two.
    canvas.fill(Ridge{420}.below(), kNearRock.light);
    canvas.fill(Ridge{478, 6, 5}.below(), kNearRock.base);
    const Shape stone = polygon({{-11, 2}, {-6, -6}, {7, -6}, {12, 3}, {2, 7}}, 2);
    scatter(canvas, {.count = 15, .along = {448}, .depth = 70, .smallest = 0.5}, stone, kFloor.shade);
    scatter(canvas, {.count = 4, .along = {462}, .depth = 14},
            [](const Canvas& spot, Random&) { drawCrystals(spot.scaled(0.6), kTeal); });
    drawTopsoil(canvas, 416, {431, 4, 13}, kFloor);
}

// The mouth is at y 2 and widens to the full 58 units at y 14. Everything after the outlined body
// is painted through `facets`, which trims it to the column.
void crystalColumn(const Canvas& canvas) {
    const Shape column =
        polygon({{-29, 14}, {-18, 2}, {18, 2}, {29, 14}, {29, kPipeLength + 4}, {-29, kPipeLength + 4}});
    const Canvas facets = canvas.inside(column);
    canvas.flat(column, kCrystal.base);
    facets.fill(polygon({{29, 14}, {13, 22}, {13, kPipeLength}, {29, kPipeLength}}), kCrystal.shade);
    facets.fill(polygon({{-29, 14}, {-13, 22}, {-13, kPipeLength}, {-29, kPipeLength}}),
                kCrystal.base.lighter(0.25));
    // This cap reaches up to y 0, above the column's own top at 2; the clipping cuts off the
    // excess. It is painted over the upper ends of both side facets.
    facets.fill(polygon({{-29, 14}, {-13, 22}, {13, 22}, {29, 14}, {18, 0}, {-18, 0}}), kCrystal.light);
    // Only the right half of the edges is written out. `H0` runs to the centre line, where the
    // mirrored half meets it.
    facets.stroke(path("M29 14L13 22H0M18 2L13 22V512").paired(), kWhite.faded(0.7), 1.1);
    // Every 96 units come a broad slanting gleam, 12 high, and a thin one, 4 high, both on the
    // middle facet. A star follows 58 further down on the left facet, so the first gleam is at 60
    // and its star at 118.
    for (double y = 60; y < kPipeLength; y += 96) {
        facets.at({0, y}).fill(path("M-13 16L13-4V8L-13 28ZM-13 33L13 13V17L-13 37Z"),
                               kCrystal.light.faded(0.7));
        facets.fill(star({-20, y + 58}, 6, 1.5, 4), kWhite);
    }
}

}  // namespace

// `.surface` equals the top given to `drawTopsoil` in `ground`; move them together. The number in
// the two short strip entries is the same `centreY` that the third entry spells out. The ceiling
// alone sets `.hangs`.
World cave() {
    constexpr FlapWorldFrames kFrames = FlapWorld::cave;
    return {.name = "Crystal Cave",
            .frames = kFrames,
            .surface = 416,
            .sky = sky,
            .strips = {{kFrames.tallStrip(2), 320, stalagmites},
                       {kFrames.lowStrip(6), 384, lakeside},
                       {.frame = kFrames.lowStrip(1), .centreY = 16, .draw = ceiling, .hangs = true}},
            .ground = ground,
            .pipe = crystalColumn};
}

}  // namespace tufflo::art::flap

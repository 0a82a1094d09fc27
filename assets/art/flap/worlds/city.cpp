// A city at night: towers, lit windows and street lamps under the moon, and steel girders.

#include "art/flap/worlds/motifs.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Color kZenith = rgb(0x1b2158);
constexpr Color kMidSky = rgb(0x43408f);
constexpr Color kHorizon = rgb(0xc870a6);
constexpr Color kMoon = rgb(0xfff3c9);
constexpr Color kLamplight = rgb(0xffd980);
constexpr Tones kCloud{rgb(0x504f9e), rgb(0x434189)};
constexpr Color kFarTowers = rgb(0x7c58a4);
constexpr Color kMidTowers = rgb(0x54448e);
constexpr std::array kHouses{rgb(0x34306c), rgb(0x402f68), rgb(0x2c3a70)};
constexpr Color kIronwork = rgb(0x211e4c);
constexpr Color kAsphalt = rgb(0x3b3a58);
constexpr Tones kPavement{rgb(0x9a98bd), rgb(0x62608a), rgb(0xc3c1de)};
constexpr Tones kGirder{rgb(0xff7a45), rgb(0xd04f38), rgb(0xffa874)};

/// A block with a grid of windows, some of them lit. Its roof is up to half as high again as `lowest`.
void drawBuilding(const Canvas& canvas, Random& random, double width, double lowest, Color wall,
                  Color light) {
    // Drawn first from `random`, the height decides how many window rows follow, and so how many
    // more numbers the building uses up. `scatter` gives each spot its own generator, so this does
    // not disturb the neighbours.
    const double height = lowest * random.between(1, 1.5);
    // The wall goes 8 units below the origin so that its foot can sink into whatever is painted in
    // front.
    const Box front{-width / 2, -height, width, height + 8};
    // Each roof is laid out with the wall's top at y 0 and then lifted by the height. All three
    // dip 1 or 2 units below that line, so no seam shows where they join the wall.
    const std::array roofs{box({-width * 0.3, -9, width * 0.6, 10}) + box({-1, -22, 2, 14}),
                           polygon({{-width / 2, 1}, {0, -width * 0.3}, {width / 2, 1}}),
                           box({-width / 2 - 2, -2, width + 4, 4}) + box({4, -11, 10, 10}, 2)};
    canvas.fill(box(front) + random.pick(roofs).moved({0, -height}), wall);

    // Four panes of half a pitch, centred at ±0.5 and ±1.5 pitches, leave gaps and side margins of
    // half a pitch each. A width of 36 gives a pitch of 8, panes 4 wide and margins of 4.
    const double pitch = width / 4.5;
    // Rows stop before the last pitch above the ground. The lowest pane, 0.65 of a pitch high,
    // thus ends at least 0.35 of a pitch above it.
    for (double y = front.top + pitch * 0.7; y < -pitch; y += pitch * 1.25) {
        for (const double x : {-1.5, -0.5, 0.5, 1.5}) {
            // Dark panes are slightly lighter than the wall, which keeps the grid visible where no
            // light is on.
            const Color pane = random.chance(0.4) ? light : wall.lighter(0.06);
            canvas.fill(box({(x - 0.25) * pitch, y, pitch * 0.5, pitch * 0.65}, 0.6), pane);
        }
    }
}

void sky(const Canvas& canvas) {
    drawAir(canvas, kZenith, kMidSky, kHorizon);
    drawStars(canvas, 70, 270);
    const Canvas moon = canvas.at({232, 218});
    drawOrb(moon, {}, 27, kMoon);
    moon.fill(circle({-9, -7}, 6) + circle({10, 6}, 4.5) + circle({-3, 14}, 3), kSand.base);
    // Shifted left for the same reason as any scattered row in a sky: the 512 units must reach
    // past both sides. Heights of 112 to 168 put the wall tops between y 348 and 292.
    scatter(canvas.at({-90, 0}), {.count = 14, .along = {460}}, [](const Canvas& spot, Random& random) {
        drawBuilding(spot, random, 33, 112, kFarTowers, kHorizon.lighter(0.1));
    });
}

void clouds(const Canvas& canvas) {
    // The ridge serves here as a path, not as land: its swell of 36 spreads the clouds over y 106
    // to 178.
    scatter(canvas, {.count = 3, .along = {142, 36, 1, 0.6}, .smallest = 0.6},
            [](const Canvas& spot, Random&) { drawCloud(spot.scaled(1.3, 0.75), kCloud); });
}

void towers(const Canvas& canvas) {
    scatter(canvas, {.count = 13, .along = {464}, .stray = 0.1}, [](const Canvas& spot, Random& random) {
        drawBuilding(spot, random, 38, 48, kMidTowers, mix(kMidTowers, kLamplight, 0.5));
    });
    // The towers stand at 464, and this fill from 440 down joins their lower parts into one block.
    // Walls of 48 to 72 units leave 24 to 48 showing above it.
    canvas.fill(Ridge{440}.below(), kMidTowers);
}

void drawStreetLamp(const Canvas& canvas) {
    // The cone of light goes first, behind the post, and fades from the lamp down to the pavement.
    // Its tip, the glow and the bulb share x 11, where the post's hook ends.
    canvas.fill(polygon({{11, -42}, {27, 2}, {-5, 2}}),
                vertical(-42, kLamplight.faded(0.45), 2, kLamplight.faded(0.05)));
    canvas.stroke(path("M0 2V-40Q0-47 6-47T11-43"), kIronwork, 2.2);
    canvas.glow({11, -41}, 12, kLamplight.faded(0.7));
    canvas.fill(circle({11, -41}, 3), kMoon);
}

void street(const Canvas& canvas) {
    // Four houses are 128 units apart, and each brings a tree on its left and a lamp on its right,
    // about 126 units in all. The small stray keeps neighbouring groups from sliding far into each
    // other.
    const Row houses{.count = 4, .along = {462}, .stray = 0.1};
    scatter(canvas, houses, [](const Canvas& spot, Random& random) {
        // The wall colour comes from the spot's own generator, so a house cut by the strip's edge
        // has the same colour on both sides.
        drawBuilding(spot, random, 52, 60, random.pick(kHouses), kLamplight.darker(0.1));
        spot.fill(puff({-40, -22}, 15, 15, 7) + box({-42, -10, 4, 12}), kHouses.back());
        drawStreetLamp(spot.at({44, 0}));
    });
}

void ground(const Canvas& canvas) {
    canvas.fill(Ridge{464}.below(), kAsphalt);
    // Eight dashes of 34 units at a spacing of 64 leave gaps of 30. With no stray the rhythm also
    // holds across the seam.
    scatter(canvas, {.count = 8, .along = {500}, .stray = 0}, box({-17, 0, 34, 4}, 1), kLamplight);
    drawTopsoil(canvas, 461, {473}, kPavement);
    // The joints are drawn after the pavement because they lie on it, one every 32 units.
    scatter(canvas, {.count = 16, .along = {464}, .stray = 0}, box({0, 0, 1.4, 10}), kPavement.shade);
}

// Built from back to front: the dark inside, the braces, the uprights that cover the ends of the
// braces, the rivets, and the striped buffer at the mouth.
void girder(const Canvas& canvas) {
    constexpr double kBay = 44;
    canvas.flat(pipeShaft(), kGirder.shade.darker(0.55));
    for (double y = 26; y < kPipeLength; y += kBay) {
        const Shape braces = line({{-20, y}, {20, y + kBay}}).paired() + line({{-20, y}, {20, y}});
        // The wide dark stroke under the narrower one leaves a rim of (7 - 4.6) / 2 = 1.2 on each
        // side, the same outline as the uprights have.
        canvas.stroke(braces, kPlum, 7);
        canvas.stroke(braces, kGirder.base, 4.6);
    }
    for (const double x : {-27, 17}) paintTube(canvas, box({x, 10, 10, kPipeLength}), kGirder, 1.2);
    // Rivets run down the middle of the right upright (17 to 27, so x 22), two to a bay, and are
    // mirrored onto the left one.
    for (double y = 37; y < kPipeLength; y += kBay / 2) canvas.fill(circle({22, y}, 1.4).paired(), kPlum);

    const Shape buffer = pipeCollar(2, 22, 3);
    paintTube(canvas, buffer, kYellow);
    // The slanting bars run from y 26 up to 0, past the buffer's 2 to 24, so that clipping gives
    // them clean ends. Each is 9 wide in a step of 20.
    for (double x = -40; x < 30; x += 20) {
        canvas.inside(buffer).fill(polygon({{x, 26}, {x + 16, 0}, {x + 25, 0}, {x + 9, 26}}), kPlum);
    }
}

}  // namespace

World city() {
    constexpr FlapWorldFrames kFrames = FlapWorld::city;
    return {.name = "Night City",
            .frames = kFrames,
            .surface = 462,
            .sky = sky,
            .strips = {{kFrames.tallStrip(1), 128, clouds},
                       {kFrames.tallStrip(2), 432, towers},
                       {kFrames.tallStrip(3), 400, street}},
            .ground = ground,
            .pipe = girder};
}

}  // namespace tufflo::art::flap

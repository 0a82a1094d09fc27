// Under the waves: a wreck, kelp and shoals in slanting light, and tubes of coral.

#include "art/flap/worlds/motifs.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

constexpr Color kShallows = rgb(0x3cc4dc);
constexpr Color kOpenWater = rgb(0x2391cc);
constexpr Color kDeep = rgb(0x1f64b0);
constexpr Color kFoam = rgb(0xd9fbff);
constexpr Color kFarReef = rgb(0x1d589f);
constexpr Color kWreck = rgb(0x1b4a8c);
constexpr Color kKelp = rgb(0x1f8598);
constexpr Color kNearReef = rgb(0x24407f);
// Each growth in coralGarden takes one of these for all its branches.
constexpr std::array kPolyps{rgb(0x9a6fd0), rgb(0x37b3a4), rgb(0xd077b4)};
constexpr Tones kSeabed{rgb(0xe3d29c), rgb(0xb3a582), rgb(0xf8edc4)};
constexpr Tones kCoral{rgb(0xff8a73), rgb(0xdc5a68), rgb(0xffbb9c)};

// The fish faces left. Its body reaches 7 to either side of the origin and the tail starts at x =
// 4, inside the body, so the two join without a gap.
Shape fish() {
    return ellipse({}, 7, 3.8) + polygon({{4, 0}, {11, -4}, {11, 4}});
}

void drawWhale(const Canvas& canvas) {
    const Shape body = path(
        "M-60 0C-60-26-10-28 20-10Q40 0 48-12Q42-20 44-28Q52-24 54-18Q60-24 70-22Q66-12 57-9C48 24-60 34-60 "
        "0Z");
    canvas.fill(body + leaf({-20, 12}, {2, 34}, 12), mix(kOpenWater, kFarReef, 0.55));
    canvas.fill(circle({-40, 0}, 2), kShallows);
    canvas.stroke(path("M-59 6Q-46 12-34 8"), kOpenWater, 1.4);
}

// The whale comes before the rays, so that the light falls across it. The rays start 170 above the
// top of the screen, which keeps the point where they meet out of sight.
void sky(const Canvas& canvas) {
    drawAir(canvas, kShallows, kOpenWater, kDeep);
    drawWhale(canvas.at({226, 300}).scaled(0.9));
    drawRays(canvas, {110, -170}, kFoam.faded(0.3));
    sprinkle(canvas, 24, 380, [](const Canvas& spot, Random&) {
        spot.stroke(circle({}, 5) + arc({}, 2.8, 190, 260), kFoam.faded(0.4), 1);
    });
}

void shoals(const Canvas& canvas) {
    scatter(canvas, {.count = 3, .along = {52}, .depth = 10}, [](const Canvas& spot, Random&) {
        for (const Point at : {Point{0, 0}, {20, -10}, {22, 9}, {42, -1}, {60, 8}}) {
            spot.at(at).scaled(0.75).fill(fish(), kDeep.faded(0.4));
        }
    });
}

void waves(const Canvas& canvas) {
    // Both fills run upwards from their ridge, one at about 22 and one at about 10. Above the
    // higher crest they overlap and the foam is denser; between the two only the fainter one
    // shows.
    canvas.fill(Ridge{22, 5, 6, 0.4}.above(), kFoam.faded(0.25));
    const Ridge surface{10, 4, 8};
    canvas.fill(surface.above(), kFoam.faded(0.45));
    canvas.stroke(surface.crest(), kFoam, 2);
}

// The hull reaches 10 below the origin. Placed at 438, its keel goes down to about 448, where the
// last fill in reef, in the same colour from about 436, swallows it and leaves the ship half
// buried.
void drawWreck(const Canvas& canvas) {
    const Canvas ship = canvas.rotated(-9);
    ship.fill(path("M-66-44H-36V-32H44L74-46Q62 6 30 10H-52Q-64-10-66-44Z"), kWreck);
    ship.stroke(path("M0-30V-92M-20-76H20M36-30V-58L42-66"), kWreck, 3.4);
    ship.fill(path("M-18-74H18Q22-58 16-46L9-54L3-44L-4-52L-14-45Q-12-60-18-74Z"), kFarReef);
    for (const double x : {-40, -16, 8, 32}) ship.fill(circle({x, -20}, 3.6), kOpenWater.faded(0.7));
}

void reef(const Canvas& canvas) {
    scatter(canvas, {.count = 7, .along = {440}, .smallest = 0.5}, mound(52, 46), kFarReef);
    place(canvas, {170, 438}, drawWreck);
    for (const double x : {30, 52, 300, 326, 348, 446}) {
        // The height follows from x, not from a random source. Where swing gives 0, the frond is
        // 0.85 x 84, about 71 high. Scaling comes before thickening, so the taper from 9 to 3 is
        // not stretched.
        const Shape frond = path("M0 0Q-9-14 0-28T0-56T2-84").scaled(1, 0.85 + 0.25 * swing(x / 70));
        place(canvas, {x, 442}, [&](const Canvas& spot) { spot.fill(frond.thickened(9, 3), kKelp); });
    }
    // Must come last: it covers the feet of the boulders, the wreck and the kelp, which are set a
    // little below the crest.
    canvas.fill(Ridge{436, 5, 4}.below(), kWreck);
}

void coralGarden(const Canvas& canvas) {
    scatter(canvas, {.count = 11, .along = {452}, .smallest = 0.6}, [](const Canvas& spot, Random& random) {
        const Color color = random.pick(kPolyps);
        // About four growths in ten are tufts; the others are a trunk with four branches.
        if (random.chance(0.4)) return spot.fill(rosette(7, 34, 6, 110), color);
        spot.stroke(path("M0 2V-36M0-10Q-13-12-13-28M0-17Q11-18 11-32M-11-17Q-20-17-21-23M0-5Q18-6 19-19"),
                    color, 4.6);
    });
    // Drawn over the coral, so that the stones and then the sea floor hide where it starts.
    scatter(canvas, {.count = 12, .along = {458}, .smallest = 0.5}, mound(24, 16), kNearReef);
    canvas.fill(Ridge{452}.below(), kNearReef);
    scatter(canvas, {.count = 4, .along = {404}, .depth = 12}, fish().scaled(0.8), kYellow.shade);
}

void ground(const Canvas& canvas) {
    canvas.fill(Ridge{464}.below(), kSeabed.shade);
    drawTopsoil(canvas, 459, {484, 4, 9}, kSeabed);
    scatter(canvas, {.count = 26, .along = {468}, .depth = 10, .smallest = 0.4}, ellipse({}, 3, 1.6),
            kSeabed.shade);
    scatter(canvas, {.count = 12, .along = {498}, .depth = 26, .smallest = 0.4}, ellipse({}, 8, 4.5),
            kSeabed.base);
    scatter(canvas, {.count = 3, .along = {473}}, star({}, 6.5, 3, 5, 1.5), kCoral.base);
}

// The stem begins 10 below the mouth, behind the lip. Bulges 32 high follow at steps of 40, so 8
// of the narrower stem shows between two of them. They are joined into one shape first, to be
// outlined and shaded as a single tube.
void coralTube(const Canvas& canvas) {
    Shape stem = box({-25, 10, 50, kPipeLength});
    for (double y = 48; y < kPipeLength + 24; y += 40) stem += box({-28.5, y - 16, 57, 32}, 14);
    paintTube(canvas, stem, kCoral);
    // A fixed seed, so that the pores fall in the same places each time the tube is drawn.
    Random random(7);
    // Pores change sides at each step. At most 17 from the middle and 4.4 in radius, they reach
    // 21.4 and stay within the stem's half width of 25.
    for (double y = 42, side = 1; y < kPipeLength; y += 17, side = -side) {
        const Point pore{side * random.between(3, 17), y};
        canvas.flat(circle(pore, random.between(2, 4.4)), kCoral.shade.darker(0.2), 1.3, kCoral.light);
    }
    Shape lip;
    // Five lobes, 16 wide and 11 apart, overlap by 5. They span 44 + 16 = 60, which is
    // kMouthWidth. The creases below, at 5.5 and 16.5 and mirrored, mark the seams halfway between
    // lobes.
    for (double x = -22; x <= 22; x += 11) lip += capsule({x, 10}, {x, 17}, 16);
    canvas.paint(lip, kYellow);
    canvas.stroke(path("M5.5 7V19M16.5 7V19").paired(), kYellow.shade, 1.3);
}

}  // namespace

World sea() {
    constexpr FlapWorldFrames kFrames = FlapWorld::sea;
    return {.name = "Deep Sea",
            .frames = kFrames,
            .surface = 462,
            .sky = sky,
            .strips = {{.frame = kFrames.tallStrip(2), .centreY = 16, .draw = shoals, .hangs = true},
                       {.frame = kFrames.lowStrip(1), .centreY = 16, .draw = waves, .hangs = true},
                       {kFrames.tallStrip(3), 400, reef},
                       {kFrames.lowStrip(2), 428.8, coralGarden}},
            .ground = ground,
            .pipe = coralTube};
}

}  // namespace tufflo::art::flap

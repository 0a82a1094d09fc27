/*
 * Draws the scraps that bursts are made of and adds them to the effects and items sheets.
 * addParticles walks the kinds and gives each a drawing that takes a canvas and a variant number,
 * which sets size, turn and shape. The drawing functions share no state, and their only randomness
 * is seeded from the variant, so a variant's shape is settled by its number.
 */
#include "art/cast/confetti.h"
#include "art/cast/props.h"
#include "art/cast/sheep.h"
#include "art/park_sprites/sheets.h"

namespace tufflo::art {

namespace {

using namespace palette;

/// The last two kinds of wool belong to no sheep of `SheepLook`.
Tones woolOf(int pattern) {
    // Patterns count from 1. Past the sheep looks, the pattern equal to kWoolKinds turns violet
    // and what remains is teal.
    if (pattern <= ParkSprite::kSheepLooks) return fleeceOf(SheepLook{pattern});
    return pattern == ParkEffect::kWoolKinds ? kViolet.light : kTeal.light;
}

void drawTuft(const Canvas& canvas, const Tones& wool, int variant) {
    // Higher variants are smaller: variant 0 has a radius of 8.4 and variant 3 one of 5.7. The
    // halving in the next line is whole-number division, so 0 and 1 share the value 7 while 2 and
    // 3 get 6.
    const double radius = 8.4 - 0.9 * variant;
    canvas.paint(puff({}, radius, radius * 0.86, 7 - variant / 2, variant), wool,
                 {.outline = 0.8, .ink = wool.shade.darker(0.35)});
    canvas.stroke(arc({}, radius * 0.3, 70 * variant, 70 * variant + 200), wool.shade, 0.9);
}

void drawSmoke(const Canvas& canvas, int variant) {
    const double radius = 9 - 0.8 * variant;
    canvas.paint(puff({}, radius, radius * 0.9, 6 + variant % 2, variant), {rgb(0xf3efe6), rgb(0xcfc8c4)},
                 {.outline = 0});
}

void drawMelonChunk(const Canvas& canvas, int variant) {
    // Variants 0 and 1 are whole slices, the second upside down and 12 instead of 14 in size.
    // Later ones are broken pieces.
    if (variant < 2) return drawMelonSlice(canvas.rotated(180 * variant), 14 - 2 * variant, 0.9);
    const Shape chunk =
        polygon({{-6, -3}, {-1, -6.4}, {6, -3}, {5, 5}, {-4, 5.6}}, 1.4).rotated(100 * variant);
    canvas.paint(chunk, kMelonFlesh, {.outline = 0.9});
    // The rind is a circle whose top reaches y = 2, cut to the chunk, so it colours only the lower
    // part.
    if (variant == 3) canvas.inside(chunk).flat(circle({0, 12}, 10), kLeaf.base, 1.3, kCream);
    canvas.fill(ellipse({0.4, -1.8}, 0.8, 1.4, 25), kPlum);
}

void drawMelonSplat(const Canvas& canvas, int variant) {
    Random random(variant + 3);
    Shape splat = circle({}, 4.2);
    // Six drops, one every 60 degrees. A jitter of 18 either way leaves neighbours at least 24
    // degrees apart, and a distance of 4.6 or more puts each drop's centre outside the body's
    // radius of 4.2.
    for (double angle = 0; angle < 360; angle += 60) {
        const Point drop = polar(random.between(4.6, 7.6), angle + random.between(-18, 18));
        splat += capsule({}, drop, 1.4, random.between(2.2, 4));
    }
    canvas.paint(splat, kMelonFlesh, {.outline = 0, .shade = 0.7});
    canvas.fill(ellipse(polar(1.6, 90 * variant), 0.7, 1.2, 50 * variant), kPlum);
}

void drawGrassBlade(const Canvas& canvas, const Tones& green, int variant) {
    const double bend = variant % 2 == 0 ? 1.6 : -1.6;
    Shape blades = leaf({0, 8}, {bend, -8.4}, 4.2, bend);
    // The second blade leans against the first: a bend of 1.6 puts its tip at x = -6.4.
    if (variant >= 2) blades += leaf({0, 8}, {-4 * bend, -3}, 3.2, -bend / 2);
    canvas.paint(blades, green, {.outline = 0.7, .shade = 0.9, .ink = kLeaf.shade});
}

}  // namespace

void addParticles(Portfolio& portfolio) {
    Sheet& effects = parkSheet(portfolio, ParkSheet::effects);
    for (int pattern = 1; pattern <= ParkEffect::kWoolKinds; ++pattern) {
        // The pattern is captured by value, so each drawing keeps its own after the loop moves on.
        effects.draw(ParkEffect::wool(pattern),
                     [=](const Canvas& canvas, int variant) { drawTuft(canvas, woolOf(pattern), variant); });
    }
    effects.draw(ParkEffect::smoke, drawSmoke);
    effects.draw(ParkEffect::melonDebris, drawMelonChunk);
    effects.draw(ParkEffect::melonSplat, drawMelonSplat);
    effects.draw(ParkEffect::confetti, drawConfetti);

    for (int kind = 1; kind <= ParkEffect::kGrassKinds; ++kind) {
        const Tones green = kind == 1 ? kGreen : Tones(rgb(0xc8ec62));
        parkSheet(portfolio, ParkSheet::items)
            .draw(ParkEffect::grassBlades(kind),
                  [=](const Canvas& canvas, int variant) { drawGrassBlade(canvas, green, variant); });
    }
}

}  // namespace tufflo::art

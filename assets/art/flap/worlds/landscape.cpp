/*
 * Builds the land and the repeated things of a strip 512 units wide so that its ends join. A ridge
 * is a sum of whole waves, sampled into points for a line or a filled area. `scatter` picks places
 * along a ridge and hands each to `place`, which draws it a second time one strip width away.
 * Randomness is seeded from the row itself, so a row comes out the same each time.
 */
#include "art/flap/worlds/landscape.h"

namespace tufflo::art::flap {

namespace {

// Lines and areas run this far past both edges, so that their ends and upright sides fall outside
// the strip.
constexpr double kOverhang = 8;
constexpr double kOffScreen = 600;

Points pointsAlong(const Ridge& ridge) {
    Points points;
    for (double x = -kOverhang; x <= kStripWidth + kOverhang; ++x) points.push_back({x, ridge.heightAt(x)});
    return points;
}

Shape areaBetween(const Ridge& ridge, double y) {
    Points points = pointsAlong(ridge);
    // The right corner comes before the left one because the ridge's points run from left to
    // right; the other order would cross the outline over itself.
    points.insert(points.end(), {{kStripWidth + kOverhang, y}, {-kOverhang, y}});
    return polygon(points);
}

}  // namespace

double Ridge::heightAt(double x) const {
    const double turn = x / kStripWidth;
    // Both wave counts are integers, so each completes whole turns over the strip and the ends
    // agree. Integer division gives 2 for 1 wave, 4 for 2 and 5 for 3. The shares 0.7 and 0.3 add
    // up to 1, which keeps the height within `swell` of `y`.
    const int overtone = waves + 1 + waves / 2;
    return y + swell * (0.7 * swing(waves * turn + phase) + 0.3 * swing(overtone * turn + 3 * phase));
}

Shape Ridge::crest() const {
    return line(pointsAlong(*this));
}

Shape Ridge::below() const {
    return areaBetween(*this, kOffScreen);
}

Shape Ridge::above() const {
    return areaBetween(*this, -kOffScreen);
}

void place(const Canvas& canvas, Point at, const std::function<void(const Canvas&)>& draw) {
    draw(canvas.at(at));
    // Something at x 500 is repeated at -12, and something at 20 at 532. `draw` runs twice and has
    // to paint the same both times.
    draw(canvas.at(at + Point{at.x < kStripWidth / 2 ? kStripWidth : -kStripWidth, 0}));
}

void scatter(const Canvas& canvas, const Row& row, const Motif& motif) {
    // The seed joins the whole part of the height with the count: 19 things at y 6 give 619.
    // Changing either reshuffles the row.
    Random random(static_cast<std::uint64_t>(std::abs(row.along.y)) * 100 + row.count);
    for (int index = 0; index < row.count; ++index) {
        // With 4 in a row and a stray of 0.1, the first falls within 12.8 units of x 64. A stray
        // up to 0.5 keeps each thing in its own share of the strip.
        const double x = (index + 0.5 + random.between(-row.stray, row.stray)) * kStripWidth / row.count;
        const double y = row.along.heightAt(x) + random.between(0, row.depth);
        const double size = random.between(row.smallest, 1);
        const int seed = random.below(1'000'000);
        place(canvas, {x, y}, [&](const Canvas& spot) {
            // Both copies start from the same seed and so look alike. However many numbers a motif
            // draws, the next spot is unaffected.
            Random own(seed);
            motif(spot.scaled(size), own);
        });
    }
}

void scatter(const Canvas& canvas, const Row& row, const Shape& shape, const Fill& fill) {
    scatter(canvas, row, [&](const Canvas& spot, Random&) { spot.fill(shape, fill); });
}

// Each layer fills everything above its lower edge, so they go from deepest to shallowest. For a
// top of 416 the dark edge covers 416 to 418, the light rim reaches 421, the base goes down to the
// underside, and a shadow shows 3 further.
void drawTopsoil(const Canvas& canvas, double top, const Ridge& underside, const Tones& tones) {
    const Canvas ground = canvas.inside(Ridge{top}.below());
    ground.fill(underside.above().moved({0, 3}), tones.shade);
    ground.fill(underside.above(), tones.base);
    ground.fill(Ridge{top + 5}.above(), tones.light);
    ground.fill(Ridge{top + 2}.above(), tones.shade.darker(0.45));
}

}  // namespace tufflo::art::flap

/*
 * Supplies the pieces that several worlds share: the air and what hangs in it, plants, rocks, and
 * the parts of a pipe. Shapes are built about the origin with y growing downward, so callers place
 * them by moving, turning or scaling the canvas. Some functions paint at once, while others return
 * a shape for the caller to fill, scatter or shade as a tube. Where chance is involved, the seeds
 * are fixed by the arguments or the code, so pictures repeat exactly.
 */
#include "art/flap/worlds/motifs.h"

namespace tufflo::art::flap {

void drawAir(const Canvas& canvas, Color zenith, Color middle, Color horizon) {
    // The middle colour sits at 0.55 of the way from -20 to 390, at about y 205.
    canvas.flood(linear({0, -20}, {0, 390}, {{0, zenith}, {0.55, middle}, {1, horizon}}));
}

void drawOrb(const Canvas& canvas, Point centre, double radius, Color color) {
    // The three discs overlap, so the halo grows stronger toward the centre. A radius of 50 gives
    // halos of 105, 82.5 and 64.
    for (const double halo : {2.1, 1.65, 1.28}) canvas.fill(circle(centre, radius * halo), color.faded(0.12));
    canvas.fill(circle(centre, radius), color);
}

void sprinkle(const Canvas& canvas, int count, double bottom, const Motif& motif) {
    constexpr Point kCorner{-64, -46};
    constexpr double kSkyWidth = 448;
    // Seeded by the count alone. Unlike in `scatter`, one generator runs through all the items, so
    // the numbers a motif draws alter those after it. Nothing is repeated at an edge either, so
    // this suits a sky and not a joining strip.
    Random random(count);
    for (int index = 0; index < count; ++index) {
        // Steps of the golden ratio leave neither clumps nor gaps.
        const double across = std::fmod(index * std::numbers::phi + random.between(0, 0.08), 1);
        // Height advances evenly with the index while x jumps: before jitter, the first three lie
        // at 0, 0.618 and 0.236 of the width. `bottom` limits the origins; a motif may reach
        // lower.
        const Point at{kCorner.x + across * kSkyWidth, std::lerp(kCorner.y, bottom, (index + 0.5) / count)};
        motif(canvas.at(at).scaled(random.between(0.45, 1)), random);
    }
}

void drawStars(const Canvas& canvas, int count, double bottom) {
    sprinkle(canvas, count, bottom, [](const Canvas& spot, Random& random) {
        const Shape shape = random.chance(0.2) ? star({}, 5, 1.4, 4) : circle({}, 1.3);
        spot.fill(shape, palette::kCream.faded(random.between(0.4, 0.9)));
    });
}

void drawRays(const Canvas& canvas, Point source, Color color) {
    constexpr double kReach = 600;
    Random random(3);
    // Seven rays, from 52 to 130 degrees, pointing downward around 90. Widths of 3 to 8 in steps
    // of 13 leave at least 5 degrees between them.
    for (double angle = 52; angle < 135; angle += 13) {
        canvas.fill(wedge(source, kReach, angle, angle + random.between(3, 8)),
                    radial(source, kReach, color, color.faded(0)));
    }
}

void drawCloud(const Canvas& canvas, const Tones& tones) {
    // The circles all end at y -2, above the capsule's lower edge at 8, so the cloud keeps a flat
    // underside.
    const Shape cloud = capsule({-42, -8}, {42, -8}, 16) + circle({-24, -16}, 14) + circle({0, -22}, 20) +
                        circle({25, -15}, 13);
    canvas.paint(cloud, tones, {.outline = 0, .shade = 5, .highlight = Highlight::none});
}

void drawGull(const Canvas& canvas, Color color) {
    canvas.stroke(path("M0 0Q4-6 9-2").paired(), color, 1.6);
}

Shape rosette(int leaves, double length, double width, double spreadDegrees) {
    Shape plant;
    for (int index = 0; index < leaves; ++index) {
        // Runs from -0.5 to 0.5 across the fan and needs at least two leaves, because it divides
        // by one less than their number. The outermost leaves get 0.8 of the full length, and -90
        // turns the fan upward.
        const double side = index / (leaves - 1.0) - 0.5;
        plant += leaf({}, polar(length * (1 - 0.4 * std::abs(side)), side * spreadDegrees - 90), width,
                      -side * width);
    }
    return plant;
}

void drawPalm(const Canvas& canvas, double height, double lean, Color trunk, Color fronds) {
    const Point top{lean, -height};
    canvas.fill(curve({{0, 4}, {lean * 0.25, -height / 2}, top}).thickened(height * 0.11, height * 0.06),
                trunk);
    Shape crown;
    // Three fronds for the right side; mirroring makes six. The crown is then turned by half the
    // lean, to follow the bent trunk.
    for (const double angle : {32, -4, -48})
        crown += leaf({}, polar(height * 0.52, angle), height * 0.15, -height * 0.09);
    canvas.at(top).rotated(lean / 2).fill(crown.paired(), fronds);
}

Shape drawMountain(const Canvas& canvas, double halfWidth, double height, const Tones& rock) {
    Shape peak = polygon({{-1, 0}, {-0.52, -0.5}, {-0.38, -0.54}, {0, -1}, {0.45, -0.48}, {1, 0}}, 0.07)
                     .scaled(halfWidth, height);
    // The shaded side starts at the summit and zigzags down to the foot. It extends beyond the
    // mountain on the right and relies on the clipping below.
    const Shape farSide = polygon({{0, -1}, {0.1, -0.62}, {-0.04, -0.42}, {0.22, 0}, {1, 0}, {1, -1}});
    canvas.fill(peak, rock.base);
    canvas.inside(peak).fill(farSide.scaled(halfWidth, height), rock.shade);
    // The outline goes back to the caller, who can use it to paint within the same mountain.
    return peak;
}

Shape mound(double halfWidth, double height) {
    // With y downward, 180 to 360 degrees is the upper half of the disc, so the flat side rests on
    // the origin.
    return wedge({}, 1, 180, 360).scaled(halfWidth, height);
}

Shape pipeShaft() {
    return box({-kShaftWidth / 2, 10, kShaftWidth, kPipeLength});
}

Shape pipeCollar(double top, double height, double rounding) {
    return box({-kMouthWidth / 2, top, kMouthWidth, height}, rounding);
}

void paintTube(const Canvas& canvas, const Shape& part, const Tones& tones, double outline) {
    const Box area = part.bounds();
    // Takes shares of the part's width. For a part 58 wide from x -29, the shade covers about 15
    // to 29 and the light about -22 to -14.5. Stripes are cut to the part, so rounded corners stay
    // intact.
    const auto stripe = [&](double from, double to) {
        return box({area.at(from, 0).x, area.top, area.width * (to - from), area.height});
    };
    canvas.flat(part, tones.base, outline);
    canvas.inside(part).fill(stripe(0.76, 1), tones.shade);
    canvas.inside(part).fill(stripe(0.12, 0.25), tones.light);
}

}  // namespace tufflo::art::flap

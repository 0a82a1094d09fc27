/*
 * Builds the meadow look as a single shared Theme: a set of colours plus five drawing functions
 * stored as plain pointers. The panel code reaches the beam, boarding, nail and sprig through
 * those pointers and chooses position, rotation and size, so these functions draw at the origin or
 * inside the area they are given. Randomness is seeded from constants or from the beam's length,
 * never from time, so the grain does not depend on when it is drawn.
 */
#include "art/cast/flowers.h"
#include "art/common/themes/theme.h"

namespace tufflo::art {

namespace {

using namespace palette;

constexpr Tones kPine{rgb(0xe3a864), rgb(0xb67a42), rgb(0xf6cf94)};
constexpr Color kGrain = rgb(0x8c5730).faded(0.5);
constexpr Color kWalnut = rgb(0x7d4c34);
constexpr Color kWalnutSeam = rgb(0x59322c);
constexpr Tones kGrass{rgb(0x7fd44f), rgb(0x4aa843)};

void drawGrain(const Canvas& canvas, const Box& area) {
    Random random(3);
    // Rows run 5.5 apart, and each is broken by a gap 16 wide at a random x. An area 12 high gets
    // two rows, 2 and 7.5 below its top.
    for (double y = area.top + 2; y < area.bottom(); y += 5.5) {
        const double gap = random.between(area.left, area.right());
        canvas.stroke(line({{area.left, y}, {gap - 8, y}}) + line({{gap + 8, y}, {area.right(), y}}), kGrain,
                      0.7);
    }
}

// Taking `random` by reference lets successive calls continue one sequence, so neighbouring planks
// differ. A line may reach 26 past `area` at either end, which is why callers pass a canvas
// clipped to the wood.
void drawGrainLines(const Canvas& canvas, const Box& area, int count, Color color, Random& random) {
    for (int i = 0; i < count; ++i) {
        const Point middle = random.within(area);
        const double reach = random.between(8, 26);
        canvas.stroke(curve({middle - Point{reach, 0}, middle + Point{0, random.between(-1.2, 1.2)},
                             middle + Point{reach, 0}}),
                      color, 0.9);
    }
}

void drawBeam(const Canvas& canvas, double length, double thickness) {
    const Box area = Box::around({}, length, thickness);
    const Shape plank = box(area, 4);
    canvas.paint(plank, kPine, {.shade = thickness * 0.24});
    // The length is both seed and measure: a beam 240 long gets seed 240 and 8 grain lines, and
    // two beams of equal length get the same grain.
    Random random(static_cast<int>(length));
    drawGrainLines(canvas.inside(plank), area.inset(6, thickness * 0.28), static_cast<int>(length / 30),
                   kGrain, random);
}

void drawBoarding(const Canvas& canvas, const Box& area) {
    // The plank height is stretched to fit a whole number of rows: 200 / 42 rounds to 5, giving
    // planks of 40. An area needs a height of at least 21 to get a plank.
    const int planks = static_cast<int>(std::round(area.height / 42));
    const double height = area.height / planks;
    Random random(11);
    canvas.fill(box(area), kWalnutSeam);
    for (int row = 0; row < planks; ++row) {
        // Trimming 0.7 above and below leaves 1.4 of the seam colour, filled beforehand, between
        // two planks.
        const Box plank{area.left, area.top + row * height + 0.7, area.width, height - 1.4};
        const Color color = kWalnut.darker(row % 2 == 0 ? 0 : 0.08);
        canvas.paint(box(plank, 2), {color, color.darker(0.1), color.lighter(0.07)},
                     {.outline = 0, .shade = 2});
        const Canvas face = canvas.inside(box(plank));
        drawGrainLines(face, plank.inset(4, 7), static_cast<int>(area.width / 50), kWalnutSeam.faded(0.4),
                       random);
        face.stroke(ellipse(random.within(plank.inset(14)), 5, 2.4), kWalnutSeam.faded(0.4), 1);
    }
}

void drawNail(const Canvas& canvas) {
    canvas.paint(circle({}, 2.6), kSilver, {.outline = 1.1});
}

void drawSprig(const Canvas& canvas) {
    canvas.paint(leaf({-5, 1}, {-15, -9}, 7, 1.5) + leaf({-3, 1}, {-7, -17}, 7, 1) +
                     leaf({0, 1}, {3, -19}, 7, -1) + leaf({3, 1}, {12, -14}, 7, -1.5) +
                     leaf({5, 1}, {17, -5}, 6, -1.5),
                 kGrass, {.outline = 1.3, .shade = 1.5});
    drawFlower(canvas.at({7, -2}).rotated(20), 4.6, kPink);
    drawFlower(canvas.at({-3, -4}), 6.4, kWool);
}

}  // namespace

const Theme& meadowTheme() {
    // Built on the first call and shared from then on. The designated initialisers must keep the
    // order of Theme's members.
    static const Theme theme{
        .code = "TFL",
        .go = kGreen,
        .usual = kOrange,
        .social = kBlue,
        .extra = kViolet,
        .praise = kPink,
        .stop = kRed,
        .timber = kPine,
        .hollow = rgb(0x4d2c2e),
        .drawGrain = drawGrain,
        .drawBeam = drawBeam,
        .drawBoarding = drawBoarding,
        .drawJoint = drawNail,
        .drawSprig = drawSprig,
    };
    return theme;
}

}  // namespace tufflo::art

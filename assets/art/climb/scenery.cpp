// The view behind the menus and above the finish: jungle peaks, between two columns of greenery.

#include "art/climb/foliage.h"
#include "art/climb/sheets.h"

namespace tufflo::art {

namespace {

using namespace palette;

// The games write in white over all of this, so even the sky is a middle tone.
constexpr Color kZenith = rgb(0x2f7fd0);
constexpr Color kHaze = rgb(0x6fcfdc);
constexpr Color kFarPeak = rgb(0x4fa9c9);
constexpr Tones kNearPeak{rgb(0x3c8fa8), rgb(0x327a99), rgb(0x55a8b8)};
constexpr Tones kPeakCap{rgb(0x44b58c), rgb(0x349a84)};
constexpr Tones kBark{rgb(0x94603f), rgb(0x6e4436), rgb(0xb57c4e)};

void drawWisp(const Canvas& canvas, double opacity) {
    canvas.fill(capsule({-34, 6}, {36, 6}, 15) + circle({-11, -3}, 15) + circle({11, 0}, 12),
                kWhite.faded(opacity));
}

/// A tower of rock whose top is at the origin.
Shape tower(double width) {
    // The outline is in units of the width across and of 340 down. A width of 84 gives a foot from
    // about x = -52 to x = 54, at y = 340.
    return path(
               "M-0.62,1 L-0.56,0.42 L-0.47,0.36 L-0.42,0.05 Q-0.4,0 -0.2,0 L0.2,0 Q0.4,0 0.42,0.05 "
               "L0.46,0.24 "
               "L0.55,0.3 L0.64,1Z")
        .scaled(width, 340);
}

void drawNearPeak(const Canvas& canvas, double width, int seed) {
    canvas.paint(tower(width), kNearPeak, {.outline = 0, .shade = 0});
    // The shaded side is the same outline moved right by 0.66 of the width and kept within the
    // tower. Its left edge, at -0.42 near the top, becomes the line between light and shade at
    // 0.24.
    canvas.inside(tower(width)).fill(tower(width).moved({width * 0.66, 12}), kNearPeak.shade);
    Random random(seed);
    // Six ledges, from y = 40 to y = 210. Each ends at most a quarter of the width to the right of
    // the middle, which keeps them mainly on the lit side.
    for (double y = 40; y < 240; y += 34) {
        const double x = random.between(-0.34, 0.05) * width;
        canvas.stroke(line({{x, y}, {x + width * 0.2, y}}), kNearPeak.light, 3);
    }
    canvas.paint(puff({0, 4}, width * 0.52, 17, 11, seed), kPeakCap, {.outline = 0, .shade = 4});
    // This tuft sits on the step in the tower's left side, which is at 0.36 * 340, or about y =
    // 122.
    canvas.paint(puff({-width * 0.46, 124}, width * 0.2, 9, 7, seed), kPeakCap, {.outline = 0});
}

// Ten crowns, 46 apart, with a block of the same colour below to close the gaps between them. Each
// crown takes the next seed, so a row that starts at 3 uses 3 to 12; the rows' seeds must lie at
// least ten apart for no two crowns to share one.
void drawTreetops(const Canvas& canvas, double y, Color color, int seed) {
    Random random(seed);
    for (double x = -200; x < 220; x += 46) {
        const Point centre{x, y + random.between(-10, 10)};
        canvas.paint(puff(centre + Point{0, 22}, 42, 44, 12, seed++), {color, color, color.lighter(0.12)},
                     {.outline = 0, .shade = 0});
    }
    canvas.fill(box({-200, y + 30, 400, 200}), color);
}

void drawBackdrop(const Canvas& canvas) {
    // The top edge melts into the header strip, which lies behind it at a height that depends on the screen.
    canvas.flood(linear({0, canvas.frame().top}, {0, 130},
                        {{0, kZenith.faded(0)}, {0.03, kZenith}, {0.1, kZenith}, {1, kHaze}}));
    canvas.glow({70, 10}, 170, kCream.faded(0.3));
    drawWisp(canvas.at({-96, -190}).scaled(1.2), 0.2);
    drawWisp(canvas.at({104, -140}).scaled(-1.4, 1.4), 0.2);
    drawWisp(canvas.at({-30, -84}).scaled(0.8), 0.18);
    // From here the layers go from far to near, as later ones cover earlier ones: flat far peaks,
    // a wisp, the two shaded peaks, then three rows of treetops, each darker than the last.
    for (const Point top : {Point{-160, -20}, {-44, 14}, {44, -26}, {168, 20}}) {
        canvas.fill((tower(58) + puff({0, 4}, 29, 11, 9)).moved(top), kFarPeak);
    }
    drawWisp(canvas.at({10, 76}).scaled(1.9, 1.3), 0.22);
    drawNearPeak(canvas.at({-104, -48}), 84, 1);
    drawNearPeak(canvas.at({112, -4}), 92, 2);
    drawTreetops(canvas, 150, rgb(0x2f9a80), 3);
    drawTreetops(canvas, 192, rgb(0x24806a), 20);
    drawTreetops(canvas, 236, rgb(0x1c6658), 40);
    for (const double x : {-120, -30, 60, 140})
        drawLeafFan(canvas.at({x, 262}), 46, {rgb(0x2a8a62), rgb(0x227656), rgb(0x3aa070)}, 0);
}

void drawHeader(const Canvas& canvas) {
    // The same colour as the upper part of drawBackdrop's gradient, so that no seam shows where
    // the backdrop fades in over the strip.
    canvas.flood(kZenith);
    drawWisp(canvas.at({74, 6}).scaled(0.8), 0.16);
    drawWisp(canvas.at({-66, 2}).scaled(-0.55, 0.55), 0.14);
}

// A column's middle lies on the edge of the screen. It is one stretch, repeated past both ends of its frame.
constexpr double kStretch = 128;

void drawTreeTrunk(const Canvas& canvas, int stretch) {
    // The vine enters at (-20, 0) and leaves at (-20, 128). Both ends must keep the same x, and
    // the height must equal kStretch, or the vine breaks between stretches.
    const Shape vine = path("M-20,0 C-6,22 14,30 12,52 C10,80 -30,100 -20,128");
    canvas.stroke(line({{-2, 8}, {-3, 34}}) + line({{3, 84}, {2, 118}}), kBark.shade, 2);
    canvas.paint(vine.thickened(5), kLeaf, {.outline = 0, .shade = 1.2});
    drawLeaf(canvas.at({6, 32}), {20, -13}, kGreen, 0);
    drawLeaf(canvas.at({11, 56}), {19, 9}, kLime, 0);
    drawLeaf(canvas.at({2, 78}), {13, 19}, kGreen, 0);
    // Stretches can be negative, and -3 % 2 is -1 in C++, so the test is against 0 and not for 1.
    if (stretch % 2 != 0) drawLeafFan(canvas.at({8, 112}).rotated(70), 19, kLeaf, 0);
}

void drawBambooGrove(const Canvas& canvas, int stretch) {
    for (const auto& [x, y] : {std::pair{-20.0, 20.0}, {-20, 84}, {4, 0}, {4, 64}}) {
        canvas.paint(box(Box::around({x, y}, 23, 5), 2.5), {kBamboo.light, kBamboo.shade},
                     {.outline = 0, .shade = 2});
    }
    const Canvas shoot = canvas.at({12, stretch % 2 == 0 ? 64.0 : 60.0});
    for (const Point tip : {Point{13, -27}, {18, -8}, {15, 16}})
        shoot.paint(leaf({}, tip, 7, 1.5), kGreen, {.outline = 0});
    canvas.paint(leaf({12, 0}, {27, 17}, 6, -1.5), kLeaf, {.outline = 0});
}

// The bands are fractions of the width and must be painted in this order, since each covers part
// of the one before. For the trunk, 50 wide from x = -36, the base runs from -33 to 4, which
// leaves a thin dark edge on the left and a broad one on the right.
void drawStem(const Canvas& canvas, double left, double width, const Tones& tones) {
    const Box& area = canvas.frame();
    const auto band = [&](double from, double to, Color color) {
        canvas.fill(box({left + width * from, area.top, width * (to - from), area.height}), color);
    };
    band(0, 1, tones.shade);
    band(0.06, 0.8, tones.base);
    band(0.5, 0.62, tones.light);
}

void drawColumn(const Canvas& canvas, int variant) {
    if (variant == 0) {
        drawStem(canvas, -36, 50, kBark);
    } else {
        // The rear stem is a tone darker and ends at x = -6, just where the front one starts.
        // Together they end at x = 14, as the trunk does.
        drawStem(canvas, -32, 26, {kBamboo.shade, kLeaf.shade, kBamboo.base});
        drawStem(canvas, -6, 20, kBamboo);
    }
    // Six stretches cover y = -384 to y = 384.
    for (int stretch = -3; stretch <= 2; ++stretch)
        (variant == 0 ? drawTreeTrunk : drawBambooGrove)(canvas.at({0, kStretch * stretch}), stretch);
}

}  // namespace

void addScenery(Portfolio& portfolio) {
    Sheet& sheet = climbSheet(portfolio, ClimbSheet::backdrop);
    sheet.draw(ClimbFrame::backdrop, drawBackdrop);
    sheet.draw(ClimbFrame::sideColumns, drawColumn);
    // The header strip goes on the same sheet as the wall's tiles, not on the backdrop's.
    climbSheet(portfolio, ClimbSheet::tiles).draw(ClimbFrame::headerStrip, drawHeader);
}

}  // namespace tufflo::art

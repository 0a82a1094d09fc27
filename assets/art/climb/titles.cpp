// The logo, and the four modes' buttons and labels.

#include <array>

#include "art/cast/climber.h"
#include "art/climb/foliage.h"
#include "art/climb/sheets.h"

namespace tufflo::art {

namespace {

using namespace palette;

// Each emblem is about 28 units across.

void drawFinishFlag(const Canvas& canvas) {
    const Canvas flag = canvas.rotated(-8);
    // The white cloth is laid down first because only the dark squares are drawn over it; the
    // other half of the chequers is this cloth showing through.
    flag.flat(box({-8, -12, 20, 15}, 1), kWhite);
    // Twelve squares of 5 units tile the 20 by 15 cloth in four columns and three rows. Square 6
    // has across 2 and down 1, an odd sum, so it stays white.
    for (int square = 0; square < 12; ++square) {
        const int across = square % 4;
        const int down = square / 4;
        if ((across + down) % 2 == 0) flag.fill(box({-8.0 + 5 * across, -12.0 + 5 * down, 5, 5}), kPlum);
    }
    flag.paint(capsule({-10, -13}, {-10, 13}, 2.6), kGold, {.outline = 1.4});
}

void drawStopwatch(const Canvas& canvas) {
    // The knob ends at y -9 and the case starts at -9.4, so the case must be painted second to
    // cover the joint.
    canvas.paint(box({-3.4, -14, 6.8, 5}, 1.4), kGold, {.outline = 1.4});
    canvas.paint(circle({0, 2}, 11.4), kGold);
    canvas.flat(circle({0, 2}, 8), kWhite, 0.8);
    // The wedge fills the angle between the hands: one points straight up from the centre, the
    // other runs to {5, 1}, about 11 degrees above the horizontal.
    canvas.fill(wedge({0, 2}, 7, -90, -10), kRed.base);
    canvas.stroke(line({{0, -4}, {0, 2}, {5, 1}}), kPlum, 1.5);
}

void drawLotus(const Canvas& canvas) {
    // The outer petals come first and the upright one last, so each inner petal overlaps its
    // neighbours. Petals shorten as they lean: 21 units upright, about 18.3 at 38 degrees and 15.6
    // at 76.
    for (const double lean : {-76, 76, -38, 38, 0})
        canvas.at({0, 9}).paint(leaf({}, polar(21 - std::abs(lean) / 14, lean - 90), 10),
                                lean == 0 ? kWool : kPink, {.outline = 1.3});
}

void drawHourglass(const Canvas& canvas) {
    const Shape glass = path("M-8,-11 L8,-11 Q8,-3 1.6,0 Q8,3 8,11 L-8,11 Q-8,3 -1.6,0 Q-8,-3 -8,-11Z");
    canvas.flat(glass, kWhite, 1.4);
    // Both pieces of sand are cut wider than they need to be, and clipping to the glass gives them
    // its curved sides.
    canvas.inside(glass).fill(box({-9, -5, 18, 5}) + polygon({{0, 3}, {10, 12}, {-10, 12}}), kOrange.base);
    for (const double y : {-11.6, 11.6}) canvas.paint(capsule({-9, y}, {9, y}, 3), kGold, {.outline = 1.3});
}

// A plain function pointer lets the table of badges be constexpr.
struct ModeBadge {
    std::string_view name;
    Tones tones;
    void (*drawEmblem)(const Canvas&);
};

// The row number is the mode that the frames pass in, so moving a row changes which button and
// label each frame gets.
constexpr std::array<ModeBadge, 4> kModes{{
    {"Classic", {rgb(0x2fc66f), rgb(0x1b8a55)}, drawFinishFlag},
    {"Arcade", {rgb(0xff9a3d), rgb(0xd6632b)}, drawStopwatch},
    {"Zen", {rgb(0xa678e8), rgb(0x704bb8)}, drawLotus},
    {"Relay", {rgb(0xff6b7d), rgb(0xd13f68)}, drawHourglass},
}};

/// A coloured board in a rim of bamboo, like the theme's buttons.
void drawBoard(const Canvas& canvas, const Box& area, const Tones& tones) {
    const Shape rim = box(area, 15);
    canvas.paint(rim, kBamboo, {.outline = 1.8, .shade = 2.4});
    // The joints run the full height of the board, but the face painted next covers their middle,
    // which leaves them visible on the rim.
    for (const double share : {0.2, 0.4, 0.6, 0.8})
        canvas.inside(rim).stroke(line({area.at(share, 0), area.at(share, 1)}), kBamboo.shade.darker(), 1.2);
    const Box face = area.inset(5);
    canvas.paint(box(face, 10.6), tones, {.outline = 1.2, .shade = 4, .highlight = Highlight::none});
    // This pale band along the top quarter stands in for the highlight that the face is told to
    // leave out.
    canvas.fill(box({face.left + 5, face.top + 2.6, face.width - 10, face.height * 0.26}, 5),
                kWhite.faded(0.28));
}

void drawModeButton(const Canvas& canvas, int mode) {
    // at() checks the index, so a mode outside 0 to 3 throws instead of reading past the table.
    const ModeBadge& badge = kModes.at(mode);
    drawBoard(canvas, Box::around({}, 220, 51), badge.tones);
    badge.drawEmblem(canvas.at({-76, -1}).scaled(1.1));
    write(canvas, badge.name, {18, -1}, {.size = 31});
}

void drawBoardLabel(const Canvas& canvas, int mode) {
    const ModeBadge& badge = kModes.at(mode);
    drawBoard(canvas, Box::around({}, 120, 44), badge.tones);
    write(canvas, badge.name, {0, -1}, {.size = 23, .maxWidth = 100});
}

void drawLogo(const Canvas& canvas) {
    // Mirroring after the move flips about x -22, the centre of the lettering, not about the
    // canvas's centre: the fans land at x 24 and x -68.
    for (const Canvas& side : {canvas.at({-22, 0}), canvas.at({-22, 0}).mirrored()})
        drawLeafFan(side.at({46, -16}).rotated(48), 36, kGreen, 1.6);
    // Both names and the climber are drawn in one callback so that they share one cream border;
    // the leaves, drawn earlier, stay outside it.
    canvas.bordered(2.6, kCream, [&] {
        write(canvas, "Zorbi", {-22, -33}, {.size = 35, .bounce = 0.5});
        write(canvas, "Scalo", {-22, 15},
              {.size = 76, .tones = kGold, .maxWidth = 208, .edge = 0.085, .bounce = 0.8});
        drawClimber(canvas.at({100, 2}).rotated(6).scaled(-1.3, 1.3), Climber::monkey, climbingStance(0));
    });
}

void drawLeaderboardTitle(const Canvas& canvas) {
    for (const Canvas& side : {canvas, canvas.mirrored()})
        drawLeafFan(side.at({108, 2}).rotated(86), 27, kGreen);
    write(canvas, "Leaderboard", {}, {.size = 40, .tones = kGold, .maxWidth = 236, .bounce = 0.4});
}

}  // namespace

// The last two drawings also take a mode, which picks their row in the badge table, so those
// frames can hold at most four pictures each.
void addTitles(Portfolio& portfolio) {
    Sheet& sheet = climbSheet(portfolio, ClimbSheet::titles);
    sheet.draw(ClimbFrame::logo, drawLogo);
    sheet.draw(ClimbFrame::leaderboardTitle, drawLeaderboardTitle);
    sheet.draw(ClimbFrame::modeButtons, drawModeButton);
    sheet.draw(ClimbFrame::boardLabels, drawBoardLabel);
}

}  // namespace tufflo::art

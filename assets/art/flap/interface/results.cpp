// The board that the result of a game is printed on, in white, and the medals that go on it.

#include "art/flap/interface/bamboo.h"
#include "art/flap/interface/interface.h"
#include "art/flap/sheets.h"

namespace tufflo::art::flap {

namespace {

using namespace palette;

using Layout = FlapPanelLayout;

constexpr Tones kBoard{rgb(0x2f8562), rgb(0x277355)};
constexpr Tones kWell{rgb(0x1f5c4a), rgb(0x17483e), rgb(0x45a074)};
constexpr Tones kBronze{rgb(0xe0935a), rgb(0xb0623c), rgb(0xf7c08c)};
constexpr Tones kDiamond{rgb(0x8feaff), rgb(0x4fb4ee), rgb(0xe6fdff)};

constexpr double kCaneWidth = 9;
constexpr double kMedalRadius = 22;

Point pointOf(Layout::Spot spot) {
    return {spot.x, spot.y};
}

/// A hollow in the board.
void drawWell(const Canvas& canvas, const Box& area) {
    // Three layers make the hollow: a light copy 1.4 lower leaves a lit lip along the bottom, the
    // shade fills the well, and the base colour, 2 lower and clipped to the well, leaves a strip
    // of shade along the top.
    const Shape well = box(area, 8);
    canvas.fill(well.moved({0, 1.4}), kWell.light);
    canvas.fill(well, kWell.shade);
    canvas.inside(well).fill(well.moved({0, 2}), kWell.base);
}

void drawPanel(const Canvas& canvas) {
    // The inset keeps the frame within the panel's area: canes 9 wide, centred on the board's
    // edge, stand out by 4.5 and their ends by 7.2, both less than 9.
    const Box board = Box{-124, Layout::top, 248, Layout::bottom - Layout::top}.inset(kCaneWidth);
    canvas.fill(box(board), kBoard.base);
    // The board runs from -115 to 115, so lines at -92, -69 and on to 92 divide it into ten planks
    // of 23. The bound is strict, so no line falls on the right edge.
    for (double x = board.left + 23; x < board.right(); x += 23) {
        canvas.stroke(line({{x, board.top}, {x, board.bottom()}}), kBoard.shade, 1.4);
    }
    drawWell(canvas, Box::around(pointOf(Layout::medal), 96, 70));
    drawWell(canvas, Box::around(pointOf(Layout::score), 92, 24));
    drawWell(canvas, Box::around(pointOf(Layout::best), 92, 24));
    drawWell(canvas, Box::around({0, Layout::coins.y}, 210, 27));
    for (const double side : {-1, 1}) {
        // The sprigs grow from the board's top edge and come before the frame, whose upper cane
        // then covers their stalks.
        drawSprig(canvas.scaled(side, 1).at({board.right() - 10, board.top}).rotated(-112), 27);
    }
    drawBambooFrame(canvas, board, kCaneWidth);
}

void drawRibbons(const Canvas& canvas, const Tones& cloth) {
    const Shape tail = path("M-7 0H7V31L0 25L-7 31Z").rotated(-38);
    canvas.paint(tail.paired(), cloth);
}

void drawLaurels(const Canvas& canvas, const Tones& tones) {
    Shape branch;
    // A leaf starts at radius 23 and ends at 39, turned 20 degrees further up: the lowest goes
    // from 44 degrees to 24. The roots lie just outside the medal's radius of 22. One side is
    // built and paired mirrors it.
    for (const double angle : {34, 12, -10, -32})
        branch += leaf(polar(23, angle + 10), polar(39, angle - 10), 8);
    canvas.paint(branch.paired(), tones, {.outline = 1.2});
}

// Comes after ribbons and laurels, whose inner ends it covers. The rim varies from medal to medal
// but the inner circle stays at radius 16, so an emblem has to fit in that; the crown's furthest
// corners are about 13.9 out.
void drawDisc(const Canvas& canvas, const Shape& rim, const Tones& metal, const Shape& emblem) {
    canvas.paint(rim, metal);
    canvas.flat(circle({}, kMedalRadius - 6), metal.shade, 1.2, metal.light);
    canvas.paint(emblem, {metal.light, metal.base, kWhite}, {.outline = 0.9, .ink = metal.shade.darker(0.4)});
}

void noMedal(const Canvas& canvas) {
    // Twelve dashes of 16 degrees with gaps of 14 between them.
    for (double angle = 0; angle < 360; angle += 30) {
        canvas.stroke(arc({}, kMedalRadius, angle, angle + 16), kWell.light, 2.4);
    }
    canvas.fill(star({0, 1}, 13, 6.5, 5, 2), kBoard.base);
}

void bronzeMedal(const Canvas& canvas) {
    drawRibbons(canvas, kGreen);
    const Shape banana = path("M-11 3C-4 14 14 8 9-10L6-11C6 0 0 4-11 3Z").moved({0.5, -0.5});
    drawDisc(canvas, circle({}, kMedalRadius), kBronze, banana);
}

void silverMedal(const Canvas& canvas) {
    drawRibbons(canvas, kBlue);
    drawDisc(canvas, star({}, kMedalRadius + 3, kMedalRadius - 1, 14, 2), kSilver,
             star({0, 1}, 13, 6, 5, 1.5));
}

void goldMedal(const Canvas& canvas) {
    drawLaurels(canvas, kGreen);
    drawRibbons(canvas, kRed);
    const Shape crown = polygon({{-9, 8}, {-12, -7}, {-5, -1}, {0, -11}, {5, -1}, {12, -7}, {9, 8}}, 1);
    drawDisc(canvas, star({}, kMedalRadius + 4, kMedalRadius - 2, 18, 1), kGold, crown);
}

void crystalMedal(const Canvas& canvas) {
    drawLaurels(canvas, kGold);
    drawRibbons(canvas, kViolet);
    const Shape gem = polygon({{-14, -22}, {14, -22}, {26, -7}, {0, 25}, {-26, -7}});
    canvas.flat(gem, kDiamond.base);
    // The facets reuse the gem's corners, so a change to the outline has to be repeated in these
    // paths and in the white lines.
    canvas.fill(path("M10-7H26L0 25ZM0-22H14L10-7Z"), kDiamond.shade);
    canvas.fill(path("M-10-7H-26L-14-22ZM0-22L10-7H-10Z"), kDiamond.light);
    canvas.inside(gem).stroke(path("M0-7H26M14-22L10-7L0 25M0-22L10-7").paired(), kWhite, 1);
    canvas.flat(star({-21, -21}, 7, 2, 4) + star({17, 10}, 5, 1.5, 4), kWhite, 0.8);
}

// The frame's index picks the entry, and 0 is the empty place. The length is deduced from the
// list, so a further frame in the run needs an entry here.
constexpr std::array kMedals{noMedal, bronzeMedal, silverMedal, goldMedal, crystalMedal};

}  // namespace

void addResults(Portfolio& portfolio) {
    addPicture(portfolio, FlapInterface::gameOverPanel, drawPanel);
    addPictures(portfolio, FlapInterface::medals, [](const Canvas& canvas, int medal) {
        kMedals[medal](canvas.at({0, -1.5}));
    });
}

}  // namespace tufflo::art::flap

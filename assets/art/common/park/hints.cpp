/*
 * Draws the swipe and scroll hints and the lock, and adds them to the park interface's sheet. Both
 * hints are layered alike: arrows first, then the pale touch mark, then a hand whose fingertip
 * rests on that mark.
 */
#include "art/common/glyphs.h"
#include "art/common/park/park_interface.h"

namespace tufflo::art {

namespace {

using namespace palette;

/// A gloved hand whose fingertip is on the origin.
void drawPointingHand(const Canvas& canvas) {
    const Shape index = capsule({0, 3}, {0, 30}, 11);
    const Shape curled = capsule({9, 20}, {9, 32}, 8.5) + capsule({16.5, 22}, {16.5, 33}, 8) +
                         capsule({23.5, 25}, {22.5, 35}, 7.5);
    const Shape thumb = capsule({-17, 31}, {-2, 40}, 9, 12);
    // The cuff is painted before the glove, which overlaps its top by 2 units.
    canvas.paint(box({-3, 44, 25, 10}, 3), kBlue);
    canvas.paint(index + curled + thumb + box({-5.5, 25, 32, 21}, 9), kWool, {.shade = 2.4});
    canvas.stroke(
        line({{5.2, 19}, {5.2, 27}}) + line({{12.9, 20}, {12.9, 27}}) + line({{20.2, 23}, {20, 29}}), kPlum,
        1.2);
}

/// It points right, and its tail is on the origin.
void drawArrow(const Canvas& canvas, double heading, double distance) {
    const Shape arrow =
        polygon({{0, -5.5}, {13, -5.5}, {13, -13}, {29, 0}, {13, 13}, {13, 5.5}, {0, 5.5}}, 2);
    // The move must come before the turn, so that the distance is measured along the heading. At
    // heading 90 and distance 28 the arrow points down, with its tail at y 28 and its tip at 57.
    canvas.paint(arrow.moved({distance, 0}).rotated(heading), kGold, {.outline = 2, .shade = 2.2});
}

void drawTouch(const Canvas& canvas) {
    canvas.fill(circle({}, 11), kWhite.faded(0.55));
    canvas.stroke(circle({}, 15), kWhite.faded(0.8), 2);
}

void drawSwipeHint(const Canvas& canvas) {
    for (const double heading : {0, 90, 180, 270}) drawArrow(canvas, heading, 28);
    drawTouch(canvas);
    drawPointingHand(canvas.rotated(-40).scaled(0.86));
}

void drawScrollHint(const Canvas& canvas) {
    const Canvas track = canvas.at({-8, 0});
    for (const double heading : {90, 270}) drawArrow(track, heading, 30);
    // The mark and the hand use the same offset; changing one alone would take the fingertip off
    // the mark.
    drawTouch(track.at({0, -10}).scaled(0.75));
    drawPointingHand(track.at({0, -10}).rotated(-30).scaled(0.72));
}

}  // namespace

void addParkHints(Portfolio& portfolio) {
    addToParkSheet(portfolio, ParkInterface::swipeHint, drawSwipeHint);
    addToParkSheet(portfolio, ParkInterface::scrollHint, drawScrollHint);
    addToParkSheet(portfolio, ParkInterface::lock,
                   [](const Canvas& canvas) { glyph::padlock(canvas.scaled(1.9)); });
}

}  // namespace tufflo::art

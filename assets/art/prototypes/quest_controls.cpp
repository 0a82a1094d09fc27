/*
 * Draws the quest's direction pad, a round plate with a key on either side, and adds it to the
 * portfolio.
 */
#include "art/prototypes/prototypes.h"

namespace tufflo::art {

namespace {

using namespace palette;

/// Only left and right do anything, so it is a rocker.
void drawDirectionPad(const Canvas& canvas) {
    canvas.paint(circle({}, 56), kBamboo, {.outline = 2, .shade = 3});
    canvas.flat(circle({0, -0.5}, 49), rgb(0x17494b));
    const Shape key = polygon({{3, 0}, {13, -22}, {44, -22}, {44, 22}, {13, 22}}, 8);
    const Shape arrow = polygon({{18, -14}, {39, -2}, {18, 10}}, 3);
    // Both keys come from the same shapes, so a change to one side shows on the other.
    for (const Canvas& side : {canvas, canvas.mirrored()}) {
        side.paint(key, kOrange, {.shade = 4});
        side.paint(arrow, kWool);
    }
}

}  // namespace

void addQuestControls(Portfolio& portfolio) {
    addPicture(portfolio, QuestPicture::directionPad, drawDirectionPad);
}

}  // namespace tufflo::art

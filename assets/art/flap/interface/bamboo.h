#pragma once

#include "art/toolkit/toolkit.h"

// The bamboo and leaves that the game's boards and titles are dressed in.

namespace tufflo::art::flap {

void drawCane(const Canvas& canvas, Point from, Point to, double width);
/// Four canes along the edges of the area, lashed together at its corners.
void drawBambooFrame(const Canvas& canvas, const Box& area, double caneWidth);
/// Three leaves that point to the right from the origin.
void drawSprig(const Canvas& canvas, double length);

}  // namespace tufflo::art::flap

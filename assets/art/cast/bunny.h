#pragma once

#include "art/cast/face.h"

// The bunny's head, which the jockeys and the climber share.

namespace tufflo::art {

struct BunnyHead {
    Tones fur = palette::kWool;
    Face face{};
    double turn = 0;     ///< How far the face looks to the right, from 0 to 1.
    double sweep = 0;    ///< How far the ears stream to the left, in degrees.
    double spread = 12;  ///< How far each ear leans away from the other, in degrees.
};

/// About 18 units wide, with ears that reach 20 above the origin.
void drawBunnyHead(const Canvas& canvas, const BunnyHead& head);

}  // namespace tufflo::art

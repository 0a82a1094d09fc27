#pragma once

#include "art/toolkit/toolkit.h"

// Ground seen from the side.

namespace tufflo::art {

constexpr Tones kSoil{rgb(0xb0743f), rgb(0x8f5834), rgb(0xcf9659)};
constexpr Tones kTurf{rgb(0x7fd44f), rgb(0x4aa843), rgb(0xb9ee6e)};

/// Stones that keep within the area.
void drawPebbles(const Canvas& canvas, const Box& area, int count, int seed);
/// Turf that hangs from a line running left to right, for a view that is clipped to the ground. Two lengths
/// of it join without a seam where both are level.
void drawTurf(const Canvas& ground, const Points& surface);

}  // namespace tufflo::art

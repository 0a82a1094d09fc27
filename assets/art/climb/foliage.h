#pragma once

#include "art/toolkit/toolkit.h"

// The jungle's greenery, for tiles, scenery and titles alike.

namespace tufflo::art {

constexpr Tones kLime{rgb(0x9fe04e), rgb(0x62b83e), rgb(0xd6f98a)};

/// With its midrib; it grows from the origin to `tip`.
void drawLeaf(const Canvas& canvas, Point tip, const Tones& green, double outline = 1.3);
/// A fan of leaves that grows up from the origin.
void drawLeafFan(const Canvas& canvas, double length, const Tones& green, double outline = 1.3);
void drawBanana(const Canvas& canvas);

}  // namespace tufflo::art

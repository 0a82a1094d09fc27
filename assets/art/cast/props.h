#pragma once

#include "art/toolkit/toolkit.h"

// The things that the cast throws, rings and swings.

namespace tufflo::art {

constexpr Tones kMelonRind{rgb(0x6fd455), rgb(0x3fa34d), rgb(0xc4f59a)};
constexpr Tones kMelonFlesh{rgb(0xff5d6c), rgb(0xe03a58)};
constexpr Tones kGunmetal{rgb(0x5d5878), rgb(0x443d5c), rgb(0x8f8bb0)};

void drawMelon(const Canvas& canvas, double radius);
/// A melon with a burning fuse.
void drawMelonBomb(const Canvas& canvas, double radius);
/// A wedge with its tip up.
void drawMelonSlice(const Canvas& canvas, double radius, double outline = 1.2);
/// Rises about 8 units from the origin. `flicker` turns the spark, in degrees.
void drawFuse(const Canvas& canvas, double flicker = 0);
/// A hand bell, held at the origin with its mouth down; about 16 units long.
void drawBell(const Canvas& canvas);
/// Upright, and held in its middle.
void drawStaff(const Canvas& canvas, double length);

}  // namespace tufflo::art

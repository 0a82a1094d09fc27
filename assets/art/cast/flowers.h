#pragma once

#include "art/toolkit/toolkit.h"

namespace tufflo::art {

/// A five-petalled flower of the given radius, seen from above.
inline void drawFlower(const Canvas& canvas, double radius, const Tones& petals, double outline = 1.1) {
    Shape corolla;
    for (int petal = 0; petal < 5; ++petal)
        corolla += circle(polar(0.58 * radius, 72 * petal - 90), 0.44 * radius);
    canvas.paint(corolla + circle({}, radius / 2), petals, {.outline = outline, .shade = radius * 0.16});
    canvas.paint(circle({}, 0.32 * radius), palette::kGold, {.outline = outline / 2});
}

}  // namespace tufflo::art

#pragma once

// All that a drawing needs.
//
//     void drawApple(const Canvas& canvas) {
//         canvas.shadow({0, 11}, 10, 3);
//         canvas.paint(leaf({0, -8}, {8, -14}, 5), palette::kLeaf);
//         canvas.paint(ellipse({-3, 1}, 7, 9).paired(), palette::kRed, {.highlight = Highlight::spot});
//     }
//
//     int main(int argc, char** argv) {
//         return runBaker(argc, argv, [](Portfolio& portfolio) {
//             portfolio.sheet("_imgOrchard/fruit.png").draw(Fruit::apple, drawApple);
//         });
//     }

#include "art/toolkit/canvas.h"
#include "art/toolkit/lettering.h"
#include "art/toolkit/palette.h"
#include "art/toolkit/portfolio.h"
#include "art/toolkit/random.h"
#include "art/toolkit/shapes.h"

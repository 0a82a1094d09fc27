/*
 * Pairs each of four small shapes with its colours and paints the chosen one in white ink. The
 * index must be 0 to 3.
 */
#include "art/cast/confetti.h"

namespace tufflo::art {

void drawConfetti(const Canvas& canvas, int scrap) {
    using namespace palette;
    const std::pair<Shape, Tones> scraps[]{
        {star({}, 8, 4, 5, 1), kGold},
        {path("M-6,-5 C4,-8 4,-1 0,0 S-4,8 6,5").thickened(3.4), kPink},
        {path("M-6,-3 Q0,-1 5,-5 L7,2 Q1,6 -5,4Z"), kBlue},
        {heart({}, 13), kRed},
    };
    canvas.paint(scraps[scrap].first, scraps[scrap].second, {.outline = 0.8, .ink = kWhite});
}

}  // namespace tufflo::art

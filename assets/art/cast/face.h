#pragma once

#include "art/toolkit/toolkit.h"

// The eyes, mouths and comic signs that the whole cast shares. Each is drawn around the origin.

namespace tufflo::art {

enum class Eyes { open, wide, fierce, happy, shut, squeezed, dizzy };
enum class Mouth { smile, grin, gasp, munch, wobble };

struct Face {
    Eyes eyes = Eyes::open;
    Mouth mouth = Mouth::smile;
};

struct EyeStyle {
    double radius = 2.6;
    Point gaze{};  ///< Where the pupil sits, as a share of the radius; positive x is towards the nose.
    Color white = palette::kWhite;
};

/// The eye on the left of the picture, with the nose to its right.
void drawEye(const Canvas& canvas, Eyes eyes, const EyeStyle& style);
/// Both eyes, `gap` to either side of the origin. They look the same way, as `style.gaze` says.
void drawEyes(const Canvas& canvas, Eyes eyes, double gap, const EyeStyle& style);
/// The origin is the middle of the upper lip.
void drawMouth(const Canvas& canvas, Mouth mouth, double width);
void drawCheeks(const Canvas& canvas, double gap, double radius);

/// What floats over a head.
enum class Sign { none, stars, moreStars, snore, deepSnore, sweat };

/// About 16 units across.
void drawSign(const Canvas& canvas, Sign sign);

}  // namespace tufflo::art

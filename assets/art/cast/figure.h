#pragma once

#include "art/cast/face.h"

// A body that stands on two legs, posed by saying where its hands and feet are. It is a monkey's size: the
// middle of the head is at `kNeck`, and the feet stand on `kFigureGround`.

namespace tufflo::art {

constexpr double kFigureGround = 27;
constexpr Point kNeck{0, -7};

/// Left and right are those of the picture.
struct Stance {
    Point leftHand{-11, 15};
    Point rightHand{11, 15};
    Point leftFoot{-5.4, 24.4};
    Point rightFoot{5.4, 24.4};
    double lift = 0;      ///< Of the whole figure.
    double lean = 0;      ///< Of the whole figure, in degrees.
    double headTilt = 0;  ///< In degrees.
    Face face{};

    Canvas body(const Canvas& canvas) const { return canvas.at({0, -lift}).rotated(lean, {0, 16}); }
    Canvas head(const Canvas& canvas) const { return body(canvas).at(kNeck).rotated(headTilt, {0, 9}); }
};

struct Pelt {
    Tones fur;
    Tones belly;
    Tones paws;
};

// These draw on `Stance::body`.

/// The trunk, with its legs and arms.
void drawTrunk(const Canvas& body, const Pelt& pelt, const Stance& stance);
/// Drawn last, so that they close over whatever is held.
void drawHands(const Canvas& body, const Pelt& pelt, const Stance& stance);

}  // namespace tufflo::art

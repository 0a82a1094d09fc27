#pragma once

#include "art/cast/figure.h"

// The four who climb, up on two legs. One fits 64 by 64 units around the origin.

namespace tufflo::art {

/// Numbered as the climb game stores its choice.
enum class Climber { monkey = 1, sheep, bunny, wolf };

constexpr int kClimbingSteps = 3;

/// From the front and without a shadow.
void drawClimber(const Canvas& canvas, Climber climber, const Stance& stance);

/// `step` counts from 0.
Stance climbingStance(int step);

}  // namespace tufflo::art

#pragma once

#include "art/cast/pose.h"

// The bunny jockeys.

namespace tufflo::art {

/// Sits on a sheep that is drawn from the side on the same canvas with `mountPose(action, step)`, and reaches
/// 48 units above its middle. `number` counts from 1.
void drawRider(const Canvas& canvas, int number, SpriteAction action = SpriteAction::walk, int step = 0);

}  // namespace tufflo::art

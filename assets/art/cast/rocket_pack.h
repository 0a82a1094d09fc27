#pragma once

#include "art/cast/pose.h"

namespace tufflo::art {

/// Strapped to a sheep that is drawn from the side on the same canvas with `mountPose(action, step)`. Its
/// flame reaches 41 units to the left.
void drawRocketPack(const Canvas& canvas, SpriteAction action = SpriteAction::walk, int step = 0);

}  // namespace tufflo::art

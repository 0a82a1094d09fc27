#pragma once

// Proves at baking time that a map can be played: a sketch that breaks its promise fails the build.

#include "maps/sketch.h"

namespace tufflo::maps {

/// Throws `SketchError`, pointing at the cell that traps somebody.
void checkPromises(const Sketch& sketch);

}  // namespace tufflo::maps

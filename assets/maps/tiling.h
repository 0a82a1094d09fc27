#pragma once

// Turns what a sketch says of each cell ("fence") into the very tile that fits there (the post with rails
// to the left and below).

#include <vector>

#include "maps/sketch.h"

namespace tufflo::maps {

/// The global tile numbers of one layer, row by row; 0 is an empty cell. Throws `SketchError` for a shape
/// that the tiles cannot make.
std::vector<int> tileLayer(const Sketch& sketch, Layer layer);

}  // namespace tufflo::maps

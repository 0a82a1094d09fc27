#pragma once

// Writes the files that Tiled and the games read.

#include <filesystem>

#include "maps/sketch.h"

namespace tufflo::maps {

/// The .tsx file that every map refers to, with the properties of the catalogue.
void writeTileSet(const std::filesystem::path& folder);

/// The .tmx file of the sketch's name.
void writeMap(const Sketch& sketch, const std::filesystem::path& folder);

}  // namespace tufflo::maps

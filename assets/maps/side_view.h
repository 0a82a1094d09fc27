#pragma once

// The quest's map as its author writes it: the land seen from the side, one character to the tile.

#include <filesystem>

#include "maps/tiled_files.h"

namespace tufflo::maps {

/// Throws `SketchError`.
TiledMap readSideView(const std::filesystem::path& file);

}  // namespace tufflo::maps

#pragma once

// Writes the files that Tiled and the games read.

#include <filesystem>

#include "maps/sketch.h"

namespace tufflo::maps {

/// What a .tmx file holds.
struct TiledMap {
    struct Layer {
        std::string_view name;
        std::vector<int> tiles;  ///< row by row
        bool visible = true;
        bool holdsSprites = false;
    };

    int columns;
    int rows;
    int tileSide;
    std::string tileSet;  ///< a file beside the map's own
    std::map<std::string, std::string> properties;
    std::vector<Layer> layers;
};

void writeMap(const TiledMap& map, const std::filesystem::path& file);

/// The .tsx file that every park map refers to, with the properties of the catalogue.
void writeTileSet(const std::filesystem::path& folder);

/// The .tmx file of the sketch's name.
void writeMap(const Sketch& sketch, const std::filesystem::path& folder);

}  // namespace tufflo::maps

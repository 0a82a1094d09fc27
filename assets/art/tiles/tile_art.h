#pragma once

// The drawings of the park's tiles, one for each kind of the catalogue.

#include <functional>
#include <map>
#include <string_view>

#include "art/toolkit/toolkit.h"
#include "maps/catalogue.h"

namespace tufflo::art::tiles {

constexpr double kSide = ParkTile::side;

/// Which tile of a kind is wanted. A block is drawn whole, about its middle, whatever the shape.
struct Tile {
    int shape;
    int variant;
};

/// Whatever goes on in the next tile must be drawn a little beyond this one's edge.
using TileDrawing = std::function<void(const Canvas&, Tile)>;
using TileDrawings = std::map<std::string_view, TileDrawing>;

/// The corners of a patch's tile that lie inside the patch, the upper ones first.
Points cornersInside(Tile tile);

TileDrawings groundDrawings();
TileDrawings boundaryDrawings();
TileDrawings treeDrawings();
TileDrawings obstacleDrawings();
TileDrawings buildingDrawings();
TileDrawings grassDrawings();
TileDrawings flowerDrawings();
TileDrawings markerDrawings();

}  // namespace tufflo::art::tiles

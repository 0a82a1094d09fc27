#pragma once

#include "engine/display/text.h"
#include "engine/tilemap/tile_map.h"

namespace tufflo {

/// A tile map's debug view: a few lines at the left of the screen about its camera and its sprites.
class MapReadOut : public Text {
public:
    MapReadOut(Stage& stage, const TileMap& map);

    /// Reads the map anew, and shows how many times a second its owner says it does so.
    void refresh(int rate);

private:
    Handle<const TileMap> map_;
};

}  // namespace tufflo

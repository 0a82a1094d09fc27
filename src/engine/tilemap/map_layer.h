#pragma once

#include "engine/display/group.h"
#include "engine/tilemap/map_sprite.h"
#include "engine/tilemap/tile_catalogue.h"

namespace tufflo {

/// One layer of a tile map on the screen: the tiles in view, and over them its children, all MapSprites.
class MapLayer : public Group {
public:
    MapLayer(Stage& stage, const MapFile& map, const TileCatalogue& catalogue, int number)
        : Group(stage), map_(map), catalogue_(catalogue), number_(number) {}

    /// Puts the sprites that stand lower in front, telling `resolution` depths apart in one row of cells.
    void sortSprites(int resolution);

protected:
    void paint(Painter& painter, const Placement& placement) const override;

private:
    void paintTiles(Painter& painter, const Placement& placement) const;

    const MapFile& map_;
    const TileCatalogue& catalogue_;
    int number_;
};

}  // namespace tufflo

#pragma once

#include <vector>

#include "engine/render/texture.h"
#include "engine/tilemap/map_file.h"

namespace tufflo {

class PictureLibrary;

/// The picture and the properties of each of a map's tiles, found by its number at once.
class TileCatalogue {
public:
    /// The map must outlive the catalogue. Throws a Fault when a picture is missing or too small.
    TileCatalogue(const MapFile& map, PictureLibrary& pictures);

    const Region& regionOf(Tile tile) const { return *entries_[tile.number()].shown; }
    const Properties& propertiesOf(Tile tile) const { return *entries_[tile.number()].properties; }

    /// By how many cells the largest tile reaches out of its own, to the right and upwards.
    Cell overhang() const { return overhang_; }

    /// Shows each animated tile as it is at this time.
    void animate(Millis time);

private:
    struct Entry {
        const Region* own;
        const Region* shown;
        const Properties* properties;
    };

    const MapFile& map_;
    std::vector<Entry> entries_;
    Cell overhang_;
};

}  // namespace tufflo

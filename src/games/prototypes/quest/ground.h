#pragma once

#include <optional>
#include <vector>

#include "engine/tilemap/tile_map.h"

namespace tufflo::prototypes::quest {

/// A line to walk on, within one tile. It is straight across each of the tile's columns, which count from 1.
/// Lengths are level units from the tile's top left corner.
struct Surface {
    static constexpr float kColumnWidth = 16;

    int first;
    int last;
    std::vector<float> heights;  ///< at the left of each column, and at the right of the last

    bool spans(float x) const;
    // These are for an `x` that it spans.
    float heightAt(float x) const;
    /// Positive where it descends to the right.
    float slopeAt(float x) const;
};

/// The surfaces that a map's tiles describe in their properties `surfaces` and `surfaceData`.
class Ground {
public:
    explicit Ground(const TileMap& map) : map_(map) {}

    /// A point on the line between two cells belongs to the one on the left, or above.
    Cell cellAt(Vec2 point) const;
    Vec2 originOf(Cell cell) const { return map_.grid().tileSize * Vec2{cell.x - 1, cell.y - 1}; }

    /// Of the surfaces of the point's own cell, the one that passes closest above or below it; the first of
    /// equals. It is good until the next call. Throws a Fault when a tile's properties are damaged.
    const Surface* nearestTo(Vec2 point);

private:
    void gather(Cell cell);

    const TileMap& map_;
    std::optional<Cell> gathered_;
    std::vector<Surface> surfaces_;
};

}  // namespace tufflo::prototypes::quest

#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/tilemap/grid.h"
#include "engine/tilemap/properties.h"
#include "engine/time/millis.h"

namespace tufflo {

/// What lies in a cell, as Tiled stores it: a global tile number, 0 for nothing, under three flips.
struct Tile {
    static constexpr std::uint32_t kFlipAcross = 1u << 31;
    static constexpr std::uint32_t kFlipDown = 1u << 30;
    static constexpr std::uint32_t kFlipDiagonal = 1u << 29;  ///< made before the other two
    static constexpr std::uint32_t kNumberBits = (1u << 28) - 1;

    std::uint32_t bits = 0;

    constexpr int number() const { return static_cast<int>(bits & kNumberBits); }
    constexpr Tile renumbered(int number) const {
        return {(bits & ~kNumberBits) | static_cast<std::uint32_t>(number)};
    }
};

/// One picture cut into tiles. Its own tiles count from 0; on the map they count from `firstNumber`.
struct TileSet {
    struct AnimationFrame {
        int tile;
        Millis time;
    };

    int firstNumber = 1;
    int count = 0;
    int columns = 1;
    std::string image;  ///< a path from the folder that the map's own name is taken from
    Vec2 tileSize;
    int margin = 0;
    int spacing = 0;
    std::map<int, Properties> properties;
    std::map<int, std::vector<AnimationFrame>> animations;

    bool holds(int number) const { return number >= firstNumber && number - firstNumber < count; }
    Rect frameOf(int tile) const {
        const Vec2 pitch = tileSize + Vec2{spacing, spacing};
        return Rect::at(Vec2{margin, margin} + pitch * Vec2{tile % columns, tile / columns}, tileSize);
    }
};

struct TileLayer {
    bool visible = true;
    float opacity = 1;
    Properties properties;
    std::vector<Tile> tiles;  ///< row by row
};

/// A map in the format of the Tiled editor. Every tile of every layer belongs to one of its tile sets.
struct MapFile {
    /// Reads the orthogonal map `name` of a folder, and the tile sets that it refers to. Layers that hold no
    /// tiles keep their number and are empty. Throws a Fault that names a file which is missing or damaged.
    static MapFile read(const std::string& folder, const std::string& name);

    std::string name;
    Grid grid;
    Properties properties;
    std::vector<TileSet> tileSets;
    std::vector<TileLayer> layers;

    /// Null for 0 and for a number that no set has.
    const TileSet* setOf(int number) const;

    /// Layers count from 1. A cell or a layer that the map lacks is empty, and cannot be written.
    Tile tileAt(Cell cell, int layer) const {
        cell = grid.wrapped(cell);
        return has(cell, layer) ? layers[layer - 1].tiles[indexOf(cell)] : Tile{};
    }
    void setTile(Cell cell, int layer, Tile tile) {
        cell = grid.wrapped(cell);
        if (has(cell, layer)) layers[layer - 1].tiles[indexOf(cell)] = tile;
    }

private:
    bool has(Cell cell, int layer) const {
        return layer >= 1 && layer <= std::ssize(layers) && grid.cells().contains(cell);
    }
    int indexOf(Cell cell) const { return (cell.y - 1) * grid.columns + cell.x - 1; }
};

}  // namespace tufflo

#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/random.h"
#include "engine/tilemap/tile_map.h"

namespace tufflo {
class Kit;
struct Settings;
}  // namespace tufflo

namespace tufflo::park {

/// What the layers of a park map are for. The last three are never drawn.
struct Layer {
    static constexpr int ground = 1;
    static constexpr int decoration = 2;
    static constexpr int props = 3;
    static constexpr int scenery = 4;
    static constexpr int overhead = 6;
    static constexpr int markers = 7;   ///< `none`, `random`, `keep`, `respawn`, `guard`
    static constexpr int spawns = 8;    ///< `respawn`
    static constexpr int commands = 9;  ///< `cmdmv`
};

/// A tile property with one of its values, and the layer on which it counts.
struct Marker {
    int layer;
    std::string_view key;
    std::string_view value;
};

inline constexpr Marker kFinishLine{Layer::commands, "cmdmv", "goal"};

/// The ways to clear props.
enum class Removal {
    allButKept,   ///< everything on the edit layer, except where a marker has `keep` or `none` "prop"
    grass,        ///< the grass of the edit layer, by chance
    whereNone,    ///< the edit layer and the two prop layers above it, where a marker has `none` "prop"
    whereRandom,  ///< the edit layer where a marker has `random` "prop", by chance
};

/// The path of one of the park's maps, which it also leaves in `mapPath` and `mapNext`.
std::string mapPathOf(Settings& settings, std::string fileName);
/// The same for an area map of a mode.
std::string getArea(Settings& settings, std::string_view id, std::string_view modeCode);

/// Whether a cell lies outside a window of the map. When it `wraps`, the window runs over the map's right
/// edge, so its first column is the larger number.
bool checkIsOutRange(Cell cell, const CellRange& window, bool wraps = false);

/// A park map, read and edited by the meaning of its layers and properties.
class Terrain {
public:
    Terrain(Kit& kit, TileMap& map);

    /// The width of the frame around the field, from the map's `offX` and `offY`.
    Cell margins() const { return {mosx_, mosy_}; }
    /// Edits keep this far inside the cells that they are given.
    CellRange insideMargins(const CellRange& cells) const { return cells.shrunk(margins()); }

    bool isMarked(Cell cell, const Marker& marker) const {
        return map_.propertiesAt(cell, marker.layer)[marker.key] == marker.value;
    }
    bool isSolid(Cell cell, int layer) const { return map_.propertiesAt(cell, layer).has("solid"); }
    std::vector<Cell> collectTilesByProp(const Marker& marker) const;
    /// The same for a marker that the map must have. Throws a Fault when no cell bears it.
    std::vector<Cell> requireTiles(const Marker& marker) const;

    /// Whether a plain step into the cell is refused.
    bool checkTileBlock(Cell cell) const;

    /// The lap test: when the flag has that value and the cell that marker, flips the flag and answers true.
    bool checkScored(Cell cell, bool& flag, bool flagValue, const Marker& marker) const;

    /// Splices in the area map of a mode.
    void appendArea(std::string_view modeCode, std::string_view id, const Splice& how);
    void editTilesByProps(Removal removal, double ratio, const CellRange& cells,
                          int editLayer = Layer::props);
    /// Strews flowers and pebbles, sparing the cells whose decoration has the protecting property.
    void scatterDecor(double probability, const CellRange& cells, std::string_view protecting = "logo");

private:
    bool removes(Removal removal, double ratio, Cell cell, int editLayer);

    TileMap& map_;
    Settings& settings_;
    Random& random_;
    int mosx_;
    int mosy_;
    int ddnum_;  ///< how many decoration tiles this edition draws from
};

}  // namespace tufflo::park

/*
 * Builds the paths of map files and gives the tiles' properties their meaning for the game.
 * Queries look for a marker on its own layer; edits go over a range shrunk by the margins and
 * decide cell by cell, partly by chance. Building a path also records it in Settings, where
 * requireTiles later finds the map's name for its message.
 */
#include "games/park/field/terrain.h"

#include "frames/park_tiles.h"
#include "kit/kit.h"

namespace tufflo::park {
namespace {

constexpr int kFreeDecorations = 8;

constexpr Marker kKeepProp{Layer::markers, "keep", "prop"};
constexpr Marker kNoProp{Layer::markers, "none", "prop"};
constexpr Marker kRandomProp{Layer::markers, "random", "prop"};

}  // namespace

std::string mapPathOf(Settings& settings, std::string fileName) {
    settings.mapPath = fmt::format("_img{}/", kParkFamily.code);
    settings.mapNext = std::move(fileName);
    return settings.mapPath + settings.mapNext;
}

// The mode comes first in the name: id "2" with mode "TChs" gives "mareaTChs2.tmx".
std::string getArea(Settings& settings, std::string_view id, std::string_view modeCode) {
    return mapPathOf(settings, fmt::format("marea{}{}.tmx", modeCode, id));
}

bool checkIsOutRange(Cell cell, const CellRange& window, bool wraps) {
    if (!wraps) return !window.contains(cell);
    // With first column 18 and last column 3, column 10 is outside, while 19 and 2 are inside.
    // Rows do not wrap.
    return cell.y < window.first.y || cell.y > window.last.y ||
           (cell.x > window.last.x && cell.x < window.first.x);
}

Terrain::Terrain(Kit& kit, TileMap& map)
    : map_(map),
      settings_(kit.settings),
      random_(kit.engine.random),
      mosx_(std::clamp(map.properties().number("offX"), 0, map.grid().columns)),
      mosy_(std::clamp(map.properties().number("offY"), 0, map.grid().rows)),
      ddnum_(kit.switches.isPaid() ? ParkTile::decoration.count : kFreeDecorations) {}

std::vector<Cell> Terrain::collectTilesByProp(const Marker& marker) const {
    std::vector<Cell> found;
    map_.grid().cells().forEach([&](Cell cell) {
        if (isMarked(cell, marker)) found.push_back(cell);
    });
    return found;
}

std::vector<Cell> Terrain::requireTiles(const Marker& marker) const {
    std::vector<Cell> found = collectTilesByProp(marker);
    if (found.empty()) {
        throw Fault("The map {} has no cell with {} \"{}\"", settings_.mapNext, marker.key, marker.value);
    }
    return found;
}

// The first layer with a say decides, from the ground up. A `cmdmv` on the props layer opens the
// cell even if the scenery above is solid, but on one and the same layer `solid` wins.
bool Terrain::checkTileBlock(Cell cell) const {
    for (const int layer :
         {Layer::ground, Layer::decoration, Layer::props, Layer::scenery, Layer::commands}) {
        const Properties& properties = map_.propertiesAt(cell, layer);
        if (properties.has("solid")) return true;
        if (properties.has("cmdmv")) return false;
    }
    return false;
}

// The flip makes a cell count once, however many frames the player stands on it. Calling with
// false for one marker and true for another forces the two to be passed in turn.
bool Terrain::checkScored(Cell cell, bool& flag, bool flagValue, const Marker& marker) const {
    if (flag != flagValue || !isMarked(cell, marker)) return false;
    flag = !flag;
    return true;
}

void Terrain::appendArea(std::string_view modeCode, std::string_view id, const Splice& how) {
    // getArea also overwrites `mapPath` and `mapNext`, so a later Fault names the area spliced in
    // last.
    map_.splice(getArea(settings_, id, modeCode), how);
}

void Terrain::editTilesByProps(Removal removal, double ratio, const CellRange& cells, int editLayer) {
    insideMargins(cells).forEach([&](Cell cell) {
        if (!removes(removal, ratio, cell, editLayer)) return;
        map_.setTile(cell, editLayer, 0);
        // Only whereNone goes on to the scenery and overhead layers, whichever layer is being
        // edited.
        if (removal != Removal::whereNone) return;
        map_.setTile(cell, Layer::scenery, 0);
        map_.setTile(cell, Layer::overhead, 0);
    });
}

bool Terrain::removes(Removal removal, double ratio, Cell cell, int editLayer) {
    switch (removal) {
        case Removal::allButKept: return !isMarked(cell, kKeepProp) && !isMarked(cell, kNoProp);
        // Chance is drawn after the property has matched, so the ratio is the share of grass cells
        // that go.
        case Removal::grass: return map_.propertiesAt(cell, editLayer).has("grass") && random_() <= ratio;
        case Removal::whereNone: return isMarked(cell, kNoProp);
        case Removal::whereRandom: return isMarked(cell, kRandomProp) && random_() <= ratio;
    }
    return false;
}

void Terrain::scatterDecor(double probability, const CellRange& cells, std::string_view protecting) {
    insideMargins(cells).forEach([&](Cell cell) {
        if (map_.propertiesAt(cell, Layer::decoration).has(protecting) || random_() > probability) return;
        // random_ counts from 1 and the tiles from 0: with a ddnum_ of 8 the index runs from 0 to
        // 7. The new tile replaces any unprotected decoration.
        map_.setTile(cell, Layer::decoration, ParkTile::decoration[random_(ddnum_) - 1]);
    });
}

}  // namespace tufflo::park

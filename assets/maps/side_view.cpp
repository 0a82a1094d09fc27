/*
 * Turns a text sketch of the land into a `TiledMap`. `readGrids` makes a sparse grid of each "row"
 * statement, where a spot holds its legend entry and its place in the file; `blankMapFor` then
 * measures all the grids and makes one empty layer per `Depth`, and `readSideView` fills in the
 * tiles. Grids are laid in file order, so a later one replaces an earlier one's tile on the same
 * layer and spot.
 */
#include "maps/side_view.h"

#include <fmt/core.h>

#include <fstream>

#include "frames/prototypes.h"

namespace tufflo::maps {
namespace {

// The values index both `kLayerNames` and the map's layers, so all three must keep one order. No
// legend entry uses `walker`, so that layer stays empty.
enum class Depth { scenery, rock, ground, bridges, walker };
constexpr std::array kLayerNames{"scenery", "rock", "ground", "bridges", "walker"};

struct Key {
    char character;
    QuestPiece piece;
    Depth depth;
    int drop = 0;  ///< 1 for what is sketched on top of the ground, and shares its tile with it
};

constexpr std::array kLegend{
    Key{'_', QuestTiles::flat, Depth::ground},      Key{'n', QuestTiles::mound, Depth::ground},
    Key{'u', QuestTiles::hollow, Depth::ground},    Key{'/', QuestTiles::rise, Depth::ground},
    Key{'\\', QuestTiles::fall, Depth::ground},     Key{'-', QuestTiles::ledge, Depth::ground},
    Key{'#', QuestTiles::soil, Depth::rock},        Key{'[', QuestTiles::leftCliff, Depth::rock},
    Key{']', QuestTiles::rightCliff, Depth::rock},  Key{'=', QuestTiles::bridge, Depth::bridges},
    Key{'P', QuestTiles::palm, Depth::scenery, 1},  Key{'b', QuestTiles::bush, Depth::scenery, 1},
    Key{'r', QuestTiles::rocks, Depth::scenery, 1}, Key{'c', QuestTiles::cloud, Depth::scenery},
};

struct Mark {
    const Key* key;
    Origin origin;
};
using Grid = std::map<Spot, Mark>;

void readRow(Grid& grid, int row, std::string_view line, Origin origin) {
    for (int x = 0; x + 1 < std::ssize(line); ++x) {
        const char character = line[x + 1];
        if (character == ' ') continue;
        // The '|' takes column 1, so cell 0 stands in column 2.
        origin.column = x + 2;
        const auto* key = std::ranges::find(kLegend, character, &Key::character);
        if (key == kLegend.end())
            throw SketchError(origin, fmt::format("'{}' is not in the legend", character));
        // Points into the constant legend; `placeInPiece` compares these addresses to tell whether
        // neighbours belong together.
        grid[{x, row}] = {key, origin};
    }
}

std::vector<Grid> readGrids(const std::filesystem::path& file) {
    Origin origin{file.string()};
    std::ifstream text(file);
    if (!text) throw SketchError(origin, "cannot read it");

    std::vector<Grid> grids;
    int row = 0;
    for (std::string line; std::getline(text, line);) {
        ++origin.line;
        if (line.starts_with("row ")) {
            // Rows count from 1 here and from 0 in the grid: after "row 5" the first line goes to
            // y = 4. Text that is no number gives 0, and the next grid line is then refused. A row
            // above 0 also means that `grids` has a last element.
            row = std::atoi(line.c_str() + line.find(' '));
            grids.emplace_back();
        } else if (line.starts_with('|') && row > 0) {
            readRow(grids.back(), row++ - 1, line, origin);
        } else if (!line.empty() && !line.starts_with('#')) {
            throw SketchError(origin, "expected \"row\" with a number from 1, and then a grid");
        }
    }
    return grids;
}

/// Which of a piece's `length` tiles along `step` a spot gets: the first, the last, or the one between.
int placeInPiece(const Grid& grid, Spot spot, Spot step, int length) {
    const Mark& mark = grid.at(spot);
    const auto goesOn = [&](Spot towards) {
        const auto next = grid.find(spot + towards);
        return next != grid.end() && next->second.key == mark.key;
    };
    if (length == 1) return 0;
    // With a length of 3, a run of five equal characters gets 0, 1, 1, 1, 2. Equal pieces that
    // touch therefore merge into one, unless they are sketched in separate grids.
    if (goesOn({-step.x, -step.y})) return goesOn(step) ? 1 : length - 1;
    if (!goesOn(step)) throw SketchError(mark.origin, "this piece takes more than one tile");
    return 0;
}

TiledMap blankMapFor(const std::vector<Grid>& grids) {
    TiledMap map{.tileSide = QuestTiles::size,
                 .tileSet = std::filesystem::path(QuestTiles::tileSet).filename().string()};
    for (const Grid& grid : grids) {
        for (const auto& [spot, mark] : grid) {
            map.columns = std::max(map.columns, spot.x + 1);
            // A bush sketched at y = 4 lands on y = 5 and so needs 6 rows.
            map.rows = std::max(map.rows, spot.y + mark.key->drop + 1);
        }
    }
    for (const char* name : kLayerNames) {
        map.layers.push_back({name, std::vector<int>(static_cast<std::size_t>(map.columns) * map.rows)});
    }
    map.layers[static_cast<int>(Depth::walker)].holdsSprites = true;
    return map;
}

}  // namespace

TiledMap readSideView(const std::filesystem::path& file) {
    const std::vector<Grid> grids = readGrids(file);
    TiledMap map = blankMapFor(grids);
    for (const Grid& grid : grids) {
        for (const auto& [spot, mark] : grid) {
            const auto& [character, piece, depth, drop] = *mark.key;
            map.layers[static_cast<int>(depth)].tiles[(spot.y + drop) * map.columns + spot.x] =
                piece.tile(placeInPiece(grid, spot, {1, 0}, piece.width),
                           placeInPiece(grid, spot, {0, 1}, piece.height));
        }
    }
    return map;
}

}  // namespace tufflo::maps

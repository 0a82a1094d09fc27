/*
 * Cuts a stretch out of the rescue map and scatters sheep over it, so that two drawers can draw
 * the same scene. The tiles are kept twice: in a scratch map file for the engine, and as plain
 * numbers in `tiles` for drawing without it. The walkers come from a fixed seed.
 */
#include "bench/pasture.h"

#include <fmt/format.h>
#include <unistd.h>

#include <fstream>

#include "engine/tilemap/map_file.h"
#include "frames/park_sprites.h"

namespace tufflo::bench {
namespace {

constexpr const char* kRescueMap = "_imgTFLPrk/mapTRsc1.tmx";
/// The first cell that the rescue game shows.
constexpr Cell kFirstShown{2, 2};

/// The topmost tile above the ground, so that the second layer shows what stands on the first.
Tile standing(const MapFile& map, Cell cell) {
    // Layers count from 1, the ground, so the search runs from the top down to 2. A cell with
    // nothing above the ground gives an empty tile.
    for (int layer = static_cast<int>(map.layers.size()); layer >= 2; --layer) {
        if (const Tile tile = map.tileAt(cell, layer); tile.number() != 0) return tile;
    }
    return {};
}

void writeLayer(std::ofstream& out, int id, const std::vector<Tile>& tiles) {
    out << " <layer id=\"" << id << "\" name=\"layer" << id << "\" width=\"" << kColumns << "\" height=\""
        << kRows << "\">\n  <data encoding=\"csv\">\n";
    for (std::size_t index = 0; index < tiles.size(); ++index) {
        // With 21 columns, index 20 ends its row with a comma and a line break; the last tile,
        // index 251, has no comma.
        out << tiles[index].bits << (index + 1 < tiles.size() ? "," : "")
            << ((index + 1) % kColumns ? "" : "\n");
    }
    out << "  </data>\n </layer>\n";
}

}  // namespace

Pasture::Pasture(const std::string& assetFolder, int sprites) {
    const MapFile rescue = MapFile::read(assetFolder, kRescueMap);
    const TileSet& set = rescue.tileSets.front();
    tilesPicture = set.image;
    tileSize = set.tileSize;
    tileMargin = set.margin;
    tileSpacing = set.spacing;
    tileColumns = set.columns;

    std::vector<Tile> layers[2];
    for (int y = 0; y < kRows; ++y) {
        for (int x = 0; x < kColumns; ++x) {
            const Cell cell = kFirstShown + Cell{x, y};
            const Tile both[]{rescue.tileAt(cell, 1), standing(rescue, cell)};
            for (int layer = 0; layer < 2; ++layer) {
                // `tiles` keeps numbers without flip bits, so a flipped tile could not be drawn
                // alike from both forms.
                if (both[layer].bits & ~Tile::kNumberBits) throw std::runtime_error("a flipped tile");
                layers[layer].push_back(both[layer]);
                // With a first number of 101, tile 105 becomes 5, and 0 stays free for no tile.
                tiles[layer].push_back(
                    both[layer].number() == 0 ? 0 : both[layer].number() - set.firstNumber + 1);
            }
        }
    }

    // The process number keeps runs at the same time apart. Two pastures in one process would
    // share the file, and the destructor removes it.
    mapFile = std::filesystem::temp_directory_path() / fmt::format("tufflo-bench-{}.tmx", getpid());
    // The stream closes when the constructor ends, so the file is complete before a drawer can
    // read it.
    std::ofstream out(mapFile);
    out << "<?xml version=\"1.0\"?>\n<map version=\"1.8\" orientation=\"orthogonal\" "
           "renderorder=\"right-down\" "
        << "width=\"" << kColumns << "\" height=\"" << kRows << "\" tilewidth=\"" << rescue.grid.tileSize.x
        << "\" tileheight=\"" << rescue.grid.tileSize.y << "\">\n <tileset firstgid=\"" << set.firstNumber
        << "\" source=\"" << (std::filesystem::path(assetFolder) / "_imgTFLPrk/TFLPrkTiles.tsx").string()
        << "\" />\n";
    writeLayer(out, 1, layers[0]);
    writeLayer(out, 2, layers[1]);
    out << "</map>\n";

    // The fixed seed repeats the same sheep in every run; adding or reordering draws changes them
    // all.
    Random random(7);
    const Vec2 screen = kScreenShape;
    const float half = kSpritePixels / kPixelScale / 2;
    wrapWidth = screen.x + 2 * half;
    for (int index = 0; index < sprites; ++index) {
        const auto look = static_cast<SheepLook>(random(4));
        walkers.push_back({.start = {random.between(-half, screen.x + half), random.between(0, screen.y)},
                           .speed = random.between(kFastestWalk / 3, kFastestWalk),
                           .first = ParkSprite::sheep(look, SpriteView::side)[SpriteAction::walk].first,
                           .phase = random(3) - 1});
    }
}

}  // namespace tufflo::bench

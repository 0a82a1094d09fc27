// Bakes the picture of the park's tile set.

#include <stdexcept>
#include <string>

#include "art/tiles/tile_art.h"

namespace tufflo::art::tiles {
namespace {

namespace TileSet = maps::TileSet;

TileDrawings allDrawings() {
    TileDrawings all;
    for (const auto subject : {groundDrawings, boundaryDrawings, treeDrawings, obstacleDrawings,
                               buildingDrawings, grassDrawings, flowerDrawings, markerDrawings}) {
        // `merge` leaves a name that is already present as it is, so the earlier list wins if two
        // share a name.
        all.merge(subject());
    }
    return all;
}

/// The tile and the margin around it.
Box placeOf(int number) {
    constexpr double kPitch = TileSet::pitch;
    // Tile numbers start at 1, so number 1 lands in column 0 and row 0.
    const int column = (number - 1) % TileSet::columns;
    const int row = (number - 1) / TileSet::columns;
    return {column * kPitch, row * kPitch, kPitch, kPitch};
}

/// Where the middle of the whole picture lies, seen from one of its tiles.
Point middleOf(const maps::TileKind& kind, int shape) {
    if (kind.joining != maps::Joining::block) return {};
    const int column = shape % kind.columns;
    const int row = shape / kind.columns;
    // A block is one large picture cut into tiles. In a block of 3 by 3, shape 0 gets {1, 1} *
    // kSide, since the middle lies one tile to the right and one down, and shape 4 gets zero.
    // Dividing by 2.0 keeps the half tile of an even width.
    return Point{(kind.columns - 1) / 2.0 - column, (kind.rows - 1) / 2.0 - row} * kSide;
}

void drawKind(Sheet& sheet, const maps::TileKind& kind, const TileDrawing& drawing) {
    for (int variant = 0; variant < kind.variants; ++variant) {
        for (int shape = 0; shape < kind.shapes(); ++shape) {
            // The lambda copies all it uses, so it depends neither on the loop counters nor on the
            // caller's map of drawings.
            sheet.draw(placeOf(kind.tile(shape, variant)), [=](const Canvas& canvas) {
                drawing(canvas.at(middleOf(kind, shape)), {shape, variant});
            });
        }
    }
}

void drawTileSet(Portfolio& portfolio) {
    const std::string file = std::string(TileSet::folder) + "/" + std::string(TileSet::name) + ".png";
    Sheet& sheet = portfolio.sheet(file, TileSet::columns * TileSet::pitch, TileSet::rows * TileSet::pitch);
    const TileDrawings drawings = allDrawings();
    for (const maps::TileKind& kind : maps::kCatalogue) {
        // A kind in the catalogue without a drawing stops the bake, while a drawing whose name is
        // not in the catalogue is passed over silently.
        if (!drawings.contains(kind.name)) throw std::logic_error("nothing draws " + std::string(kind.name));
        drawKind(sheet, kind, drawings.at(kind.name));
    }
}

}  // namespace
}  // namespace tufflo::art::tiles

int main(int argc, char** argv) {
    return tufflo::art::runBaker(argc, argv, tufflo::art::tiles::drawTileSet);
}

/*
 * Builds the rows of the wall and changes what their tiles are. A row makes its tiles once, and is
 * later turned to new kinds whenever the grid uses it again. The tiles share one TileSet, which
 * picks a picture by chance for each turn.
 */
#include "games/climb/play/row.h"

#include <algorithm>
#include <cmath>

#include "engine/display/stage.h"
#include "frames/climb.h"

namespace tufflo::climb {
namespace {

/// An even number, so that the lanes lie in the middle.
int columnCount(const ScreenMetrics& screen) {
    // A width of 320 gives 4 + 2 = 6 columns. A width of 330 gives 5 + 2 = 7, which the next line
    // makes 8.
    const int count = static_cast<int>(std::ceil(screen.DDW / kTileSize)) + 2;
    return count + count % 2;
}

}  // namespace

// TileSet::pick uses the kind as an index into this list, so a new TileKind needs its pictures at
// the same place here.
TileSet::TileSet(const Sheets& sheets, const Choices& choices, Random& random)
    : pictures_{sheets.cut(ClimbFrame::avoidTiles(choices.tileX)),  // in the order of TileKind
                sheets.cut(ClimbFrame::tapTiles(choices.tileO)),
                sheets.cut(ClimbFrame::ledgeTiles),
                {sheets.cut(ClimbFrame::brokenTile(choices.tileX))},
                {sheets.cut(ClimbFrame::blankTile)}},
      random_(random) {}

void ClimbTile::turn(TileKind kind) {
    kind_ = kind;
    setRegion(set_.pick(kind));
}

ClimbRow::ClimbRow(Stage& stage, const TileSet& set) : Group(stage), set_(set) {
    const int columns = columnCount(stage.screen());
    const int middle = columns / 2;
    for (int column = 0; column < columns; ++column) {
        // Six columns get centres from -200 to 200. The four lanes are then those at -120, -40, 40
        // and 120.
        const float fromMiddle = static_cast<float>(column - middle) + 0.5f;
        tiles_.push_back(&addAt<ClimbTile>({kTileSize * fromMiddle, 0}, set));
    }
}

int ClimbRow::checkPosition(float x) {
    // For x = 50 this is 0 + 2 + 1 = lane 3, and x = 250 gives 6, clamped to 4. It needs floor,
    // since a plain cast would round -40 / 80 to 0 and judge lane 3 instead of lane 2.
    return std::clamp(static_cast<int>(std::floor(x / kTileSize)) + kLanes / 2 + 1, 1, kLanes);
}

void ClimbRow::updateBlackTile() {
    // Clears the whole row first, so that no black tile is left from its last use.
    turnAll(TileKind::white);
    lane(set_.pickLane()).turn(TileKind::black);
}

void ClimbRow::turnAll(TileKind kind) {
    for (ClimbTile* tile : tiles_) tile->turn(kind);
}

void ClimbRow::turnLanes(TileKind kind) {
    // The side columns keep their kind, so the ground is yellow in the lanes only.
    for (int number = 1; number <= kLanes; ++number) lane(number).turn(kind);
}

}  // namespace tufflo::climb

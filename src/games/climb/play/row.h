#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/display/group.h"
#include "engine/display/image.h"
#include "games/climb/play/choices.h"
#include "kit/sheets.h"

namespace tufflo::climb {

/// The width of a column and the height of a row.
inline constexpr float kTileSize = 80;
/// The lanes are the middle columns of the wall, and count from 1 at the left.
inline constexpr int kLanes = 4;

enum class TileKind {
    white,   ///< to be avoided
    black,   ///< to be tapped
    yellow,  ///< the ground and the finish
    broken,  ///< was tapped by mistake
    blank,   ///< the open air beyond the finish
};

/// The pictures of every kind of tile, in the styles that the player has chosen.
class TileSet {
public:
    TileSet(const Sheets& sheets, const Choices& choices, Random& random);

    /// One of that kind's, by chance.
    const Region& pick(TileKind kind) const { return random_.pick(pictures_[static_cast<int>(kind)]); }
    int pickLane() const { return random_(kLanes); }

private:
    std::vector<std::vector<Region>> pictures_;
    Random& random_;
};

/// One square of the wall.
class ClimbTile : public Image {
public:
    ClimbTile(Stage& stage, const TileSet& set) : Image(stage, Region{}), set_(set) {}

    TileKind kind() const { return kind_; }
    void turn(TileKind kind);

private:
    const TileSet& set_;
    TileKind kind_ = TileKind::blank;
};

/// A row of tiles around its origin: the lanes, and on either side as many columns as fill the screen.
class ClimbRow : public Group {
public:
    ClimbRow(Stage& stage, const TileSet& set);

    ClimbTile& lane(int number) const { return *tiles_[(tiles_.size() - kLanes) / 2 + number - 1]; }
    /// The lane that a touch at this distance from the middle judges: from a side column, the nearest.
    static int checkPosition(float x);

    /// Makes it a row to be climbed: tiles to avoid, and in one lane the tile to tap.
    void updateBlackTile();
    void turnAll(TileKind kind);
    void turnLanes(TileKind kind);

    /// The climber's image that was left on it, if any.
    Image* shoe = nullptr;

private:
    const TileSet& set_;
    std::vector<ClimbTile*> tiles_;
};

}  // namespace tufflo::climb

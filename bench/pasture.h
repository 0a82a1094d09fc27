#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/random.h"
#include "engine/time/millis.h"
#include "frames/sheet_frame.h"

// The frame that both drawers draw: a stretch of the rescue pasture, flattened into two layers, with sheep
// walking left across it, tufts of wool in the air and a score.

namespace tufflo::bench {

constexpr Vec2 kOutputPixels{1136, 640};
constexpr Vec2 kScreenShape{568, 320};
constexpr int kColumns = 21;
constexpr int kRows = 12;
constexpr float kPixelScale = 2;
constexpr float kSpritePixels = 84;
constexpr int kParticles = 200;
constexpr Millis kParticleLife = 2000ms;
constexpr float kParticleSpeed = 40;  ///< content units a second

/// Sheep walk this many content units a frame, at most.
constexpr float kFastestWalk = 1.5f;

struct Walker {
    Vec2 start;        ///< content units, on the screen
    float speed;       ///< content units a frame, leftwards
    SheetFrame first;  ///< of its walk
    int phase;         ///< the step it starts on
};

/// What is on the pasture, the same for both drawers.
struct Pasture {
    /// Reads the ground from the rescue map, and places `sprites` sheep by chance.
    Pasture(const std::string& assetFolder, int sprites);
    ~Pasture() { std::filesystem::remove(mapFile); }
    Pasture(const Pasture&) = delete;

    /// A map of two layers, written to a scratch folder, with the tiles of the rescue map's first cells.
    std::filesystem::path mapFile;
    std::string tilesPicture;  ///< of the tile set, from the asset folder
    Vec2 tileSize;             ///< in the tile set's picture, content units
    int tileMargin;
    int tileSpacing;
    int tileColumns;
    /// Row by row, two layers; 0 is no tile, else a tile number of the set, counted from 0 plus 1.
    std::vector<int> tiles[2];

    std::vector<Walker> walkers;
    /// Where a walker that leaves on the left comes back.
    float wrapWidth;
};

/// The lines between the cells on the screen, in pixels: the columns fill the width exactly.
inline float cellPitch() {
    return kOutputPixels.x / kColumns;
}

}  // namespace tufflo::bench

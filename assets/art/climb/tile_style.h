#pragma once

#include <array>

#include "art/toolkit/toolkit.h"
#include "frames/climb.h"

// What the wall can be made of. Any style to tap may meet any style to avoid, and the player has an instant
// to tell them apart: so the first are all bright, rimmed and outlined, and the second all dark and flat.

namespace tufflo::art {

struct TileStyle {
    /// Covers the whole frame. `variant` counts from 0.
    void (*drawTile)(const Canvas& canvas, int variant);
    /// One of the two scraps that fly off it.
    void (*drawScrap)(const Canvas& canvas, int variant);
};

using TileStyles = std::array<TileStyle, ClimbFrame::kChoices>;

/// Leaves, a cloud, a ladder and a golden block.
const TileStyles& tapStyles();
/// Brambles, a storm, loose rock and old brick.
const TileStyles& avoidStyles();

/// A chip of something hard.
inline Shape shard(int variant) {
    return variant == 0 ? polygon({{-9, -5}, {1, -10}, {10, -2}, {5, 9}, {-7, 7}}, 1.5)
                        : polygon({{-7, 8}, {-2, -11}, {8, 4}}, 1.5);
}

}  // namespace tufflo::art

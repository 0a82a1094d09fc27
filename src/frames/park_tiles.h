#pragma once

// The tiles that the park games write into a map themselves. The rest of the tile set is known to them only
// by its properties.

namespace tufflo {

/// Tiles that follow one another, by their global numbers.
struct TileRun {
    int first;
    int count;

    /// Counts from 0.
    constexpr int operator[](int index) const { return first + index; }
};

namespace ParkTile {

inline constexpr int side = 42;

/// Flowers, clover and pebbles, the commonest first: the free edition draws from the first eight.
inline constexpr TileRun decoration{145, 14};
inline constexpr TileRun eatenGrass{295, 4};

}  // namespace ParkTile

}  // namespace tufflo

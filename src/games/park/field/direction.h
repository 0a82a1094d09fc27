#pragma once

#include <array>
#include <optional>

#include "engine/tilemap/grid.h"

namespace tufflo::park {

enum class Direction { up, down, left, right };

/// The four facings, for draws.
inline constexpr std::array tabFacing{Direction::up, Direction::down, Direction::left, Direction::right};

constexpr bool isVertical(Direction direction) {
    return direction == Direction::up || direction == Direction::down;
}

/// The offset of one step.
constexpr Cell mvAtlas(Direction direction) {
    constexpr std::array<Cell, 4> kOffsets{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
    return kOffsets[static_cast<std::size_t>(direction)];
}

constexpr Direction reverseOf(Direction direction) {
    constexpr std::array kReverses{Direction::down, Direction::up, Direction::right, Direction::left};
    return kReverses[static_cast<std::size_t>(direction)];
}

/// The rotation of an emitter that goes with a facing.
constexpr float tabFaceRotation(Direction direction) {
    constexpr std::array<float, 4> kDegrees{270, 90, 180, 0};
    return kDegrees[static_cast<std::size_t>(direction)];
}

/// What the player last asked for. The runners turn a swipe into `rslw`, braking, or `rfst`, running fast.
enum class Swipe { up, down, left, right, rslw, rfst, none };

/// Braking and running fast both go right.
constexpr std::optional<Direction> directionOf(Swipe swipe) {
    if (swipe == Swipe::none) return std::nullopt;
    return swipe >= Swipe::right ? Direction::right : static_cast<Direction>(swipe);
}

}  // namespace tufflo::park

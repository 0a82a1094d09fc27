#pragma once

#include <array>

namespace tufflo::flap {

/// How hard a flight is.
struct Difficulty {
    float gravity;  ///< in metres a second squared
    float spacing;  ///< from the centre of one gate to the next
    float gap;
    int points = 1;  ///< for each gate
};

inline constexpr std::array kDifficulties{
    Difficulty{.gravity = 26, .spacing = 200, .gap = 110},
    Difficulty{.gravity = 39, .spacing = 180, .gap = 105},
    Difficulty{.gravity = 52, .spacing = 160, .gap = 100},
    Difficulty{.gravity = 60, .spacing = 150, .gap = 95, .points = 2},
};

/// What a debug switch makes of the first level.
inline constexpr Difficulty kDebugEasy{.gravity = 26, .spacing = 300, .gap = 300};

}  // namespace tufflo::flap

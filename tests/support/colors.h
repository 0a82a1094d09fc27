#pragma once

#include <gmock/gmock.h>

#include <cmath>
#include <ostream>

#include "engine/core/color.h"

namespace tufflo {

inline void PrintTo(const Color& color, std::ostream* out) {
    *out << "{" << color.r << ", " << color.g << ", " << color.b << "}";
}

namespace test {

inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};

/// Matches a colour that differs by no more than rounding does.
MATCHER_P(LooksLike, color, "") {
    return std::abs(arg.r - color.r) + std::abs(arg.g - color.g) + std::abs(arg.b - color.b) < 0.06f;
}

}  // namespace test
}  // namespace tufflo

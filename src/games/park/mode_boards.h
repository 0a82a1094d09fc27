#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

namespace tufflo::park {

/// The modes in the order of their boards, their title pictures and the picker's tiles.
inline constexpr std::array<std::string_view, 9> kModesByBoard{"TMch", "TRsc", "TPrd", "TChs", "TJog",
                                                               "TSpr", "TBlt", "temp", "TMil"};

/// A mode's board, counted from 1.
constexpr std::optional<int> modeBoardIndex(std::string_view code) {
    const auto* found = std::ranges::find(kModesByBoard, code);
    if (found == kModesByBoard.end()) return std::nullopt;
    return static_cast<int>(found - kModesByBoard.begin()) + 1;
}

}  // namespace tufflo::park

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tufflo {

inline constexpr std::string_view kGameCenter = "gamecenter";
inline constexpr std::string_view kGooglePlay = "google";

/// What one game network knows a family's leaderboards and achievements by.
struct GameNetworkIds {
    std::vector<std::string> leaderboards;
    std::vector<std::string> achievements;
    std::vector<int> achThresholds;  ///< the goal of each achievement

    /// Empty for a family that has none.
    static GameNetworkIds of(std::string_view family, std::string_view network);
};

}  // namespace tufflo

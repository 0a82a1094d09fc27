#pragma once

#include <string>
#include <vector>

namespace tufflo {

struct LeaderboardEntry {
    std::string name;
    double score = 0;

    bool operator==(const LeaderboardEntry&) const = default;
};

/// At most `kBoardRows` entries, best first.
using Leaderboard = std::vector<LeaderboardEntry>;
inline constexpr int kBoardRows = 20;

/// Which scores are the better ones.
enum class ScoreOrder { large, small };

}  // namespace tufflo

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace tufflo {

/// In bytes: the longest name that a player can type.
inline constexpr std::size_t kLongestName = 16;

/// A name that a file holds, cut to the longest that can be typed, and not within a character.
inline std::string typableName(std::string name) {
    if (name.size() <= kLongestName) return name;
    std::size_t end = kLongestName;
    // The later bytes of a UTF-8 character are all 10xxxxxx.
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xc0) == 0x80) --end;
    name.resize(end);
    return name;
}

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

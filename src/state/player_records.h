#pragma once

#include <string_view>

#include "state/save_store.h"
#include "state/settings.h"

// The player's name and the local leaderboards, on top of the save store. `family` is a family code, and
// boards count from 1.

namespace tufflo {

/// Takes `usr_name` from the store, which is given the default name if it has none. A stored name that is
/// longer than a player can type is cut to that length.
void initUserName(SaveStore& store, Settings& settings, std::string_view family);

/// Gives each of the settings' `ldb_lldbs` boards its default rows, unless it has rows already.
void initLocalLeaderboard(SaveStore& store, const Settings& settings, std::string_view family,
                          const Console& console);

/// A board that is missing has no rows.
Leaderboard localLeaderboard(const SaveStore& store, std::string_view family, int board);

/// The entry goes below all better ones and above its equals; a full board then loses its last row.
void updateLocalLeaderboard(SaveStore& store, std::string_view family, int board,
                            const LeaderboardEntry& entry, ScoreOrder order);

}  // namespace tufflo

/*
 * Fills in the player's name and default boards where the store has none, and ranks new scores.
 * Keys are built from the family code, so modes of one family use the same ones. A board is read
 * as a whole, changed as a copy and written back as a whole.
 */
#include "state/player_records.h"

#include <algorithm>

namespace tufflo {

// A shortened name goes only into the settings; the stored one keeps its length.
void initUserName(SaveStore& store, Settings& settings, std::string_view family) {
    const std::string key = SaveKey::playerName(family);
    const auto stored = store.getSaveValue<std::string>(key);
    settings.usr_name = stored ? typableName(*stored) : settings.usr_dnm;
    if (!stored) store.setSaveValue(key, settings.usr_name);
}

void initLocalLeaderboard(SaveStore& store, const Settings& settings, std::string_view family,
                          const Console& console) {
    for (int board = 1; board <= settings.ldb_lldbs; ++board) {
        if (!localLeaderboard(store, family, board).empty()) continue;
        const DefaultScores& scores = settings.ldb_scr.at(board - 1);
        Leaderboard rows;
        for (const std::string& name : settings.ldb_nm) {
            // Before the push, the row count is the index of the current name. A board with fewer
            // scores than there are names makes at() throw.
            rows.push_back({name, scores.at(rows.size())});
            console.print("k= {}", board);
        }
        store.setSaveValue(SaveKey::board(family, board), rows);
        console.print("ksave= {}", board);
    }
}

Leaderboard localLeaderboard(const SaveStore& store, std::string_view family, int board) {
    return store.getSaveValue<Leaderboard>(SaveKey::board(family, board)).value_or(Leaderboard{});
}

void updateLocalLeaderboard(SaveStore& store, std::string_view family, int board,
                            const LeaderboardEntry& entry, ScoreOrder order) {
    Leaderboard rows = localLeaderboard(store, family, board);
    // Searching from the end finds the last better row, and base() is the place just after it.
    // With large scores first, 70 added to 90, 70, 50 lands at index 1, above the old 70. With no
    // better row it lands at the top.
    const auto lastBetter = std::find_if(rows.rbegin(), rows.rend(), [&](const LeaderboardEntry& row) {
        return order == ScoreOrder::small ? row.score < entry.score : row.score > entry.score;
    });
    rows.insert(lastBetter.base(), entry);
    if (rows.size() > kBoardRows) rows.pop_back();
    store.setSaveValue(SaveKey::board(family, board), rows);
}

}  // namespace tufflo

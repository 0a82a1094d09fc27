#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "state/economy.h"
#include "state/leaderboard.h"
#include "state/sound_table.h"

namespace tufflo {

/// The scores of one default board, best first.
using DefaultScores = std::vector<double>;

/// A full board on which row j, from 1, scores `base` + `step` × j.
inline DefaultScores steppedScores(double base, double step) {
    DefaultScores scores;
    for (int row = 1; row <= kBoardRows; ++row) scores.push_back(base + step * row);
    return scores;
}

/// All of a family that is data rather than behaviour. Each family has a function that makes its own, and
/// start-up builds the settings and the first run's status from it.
struct GameDataModule {
    SoundTable taud;                   ///< holds at least `click` and `bgmtest`
    std::string usrdnm = "Your Name";  ///< the default player name
    std::vector<std::string> tldbnm;   ///< the names on every default board, row by row
    /// The default boards, by family code.
    std::map<std::string, std::vector<DefaultScores>, std::less<>> tldbscr;
    /// The park's board numbers, by mode code.
    std::map<std::string, int, std::less<>> tmodeID;

    // The flap game's alone.
    int difcs = 0;                 ///< how many difficulties there are
    std::vector<BgRecord> bg;      ///< the worlds
    Outfit chr{1, 1, 1, 1, 1, 1};  ///< what is worn on the first run
    PartLists cprts;               ///< the shop's items, with what is owned on the first run
    PerSlot<int> cprtslmt{};       ///< how many items of each slot this edition sells
    int coins = 0;                 ///< in the wallet on the first run
    int gems = 0;
    Reward rwd_rate;  ///< for rating the app
    Money rwd_daily;
};

}  // namespace tufflo

#pragma once

#include <optional>
#include <string>

#include "games/common/game_family.h"

namespace tufflo::park {

/// The sheep family: its four scenes, and what they pass on to each other.
class Park : public GameFamily {
public:
    Park(Kit& kit, Services& services);

    static constexpr std::string_view gamemaster = kParkFamily.code;
    std::string gamemode;       ///< the code of the mode being played; in the collection, the one picked last
    std::optional<int> lldbid;  ///< its local board
    int imap = 1;               ///< the number of its map
    double score = 0;           ///< of the game that has just ended
    double hscore = 0;          ///< the mode's best
    ScoreOrder scoreorder = ScoreOrder::large;

    /// Makes a mode the current one, with its board and its best score, and no game played.
    void chooseMode(std::string_view code);
    /// The name of the current mode's map file.
    std::string mapFile() const;
};

}  // namespace tufflo::park

#pragma once

#include <optional>

#include "games/climb/modes.h"
#include "games/common/game_family.h"

namespace tufflo::climb {

/// The tile-climb game: its four scenes, and what they pass on to each other.
class Climb : public GameFamily {
public:
    Climb(Kit& kit, Services& services);

    void startGame(const Mode& mode);

    /// The board of the mode last started, or the board last looked at. It is kept from launch to launch.
    int lldbid() const;
    void chooseBoard(int board);

    Mode activeMode = kClassic;
    /// Of the latest game; a failed one has none.
    std::optional<double> finalScore;
};

}  // namespace tufflo::climb

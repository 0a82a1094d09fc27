#pragma once

#include <optional>

#include "games/park/modes/rescue/formations.h"

namespace tufflo::park {

/// In the order in which they come into the game.
enum class WaveType { wolves, chasing, mix, disguise, redwolves, whitewolves, bomb, bosswolves, sheep };

/// One in so many; the default is never.
struct Chance {
    int oneIn = 0;

    bool hits(Random& random) const { return oneIn > 0 && random.oneIn(oneIn); }
};

/// The chances that a member of a group turns out to be something else. They are tried in this order.
struct Swaps {
    Chance sheep;
    Chance bomb;
    Chance disguise;
    Chance bombFleece;
    Chance white;
    Chance boss;
};

/// What is drawn for one wave, and shared by all its groups.
struct Wave {
    /// The higher the number, the more there is to draw from.
    static Wave draw(int number, Random& random);

    WaveType type = WaveType::wolves;
    int level = 1;  ///< from 1 to 3
    std::optional<Formation> formation;
    bool rush = false;      ///< five small groups of wolves at once, whatever the type
    int groupBase = 0;      ///< the size of its packs, give or take a few
    int largestBomb = 1;    ///< how many cells a blast may reach
    int bombAllowance = 0;  ///< how many more members may turn into small bombs
    Swaps swaps;            ///< armed as the wave goes on
};

}  // namespace tufflo::park

#pragma once

#include "games/common/game_family.h"

namespace tufflo::prototypes::swipe {

/// The unfinished swipe game. Around its play scene it has the climb game's screens, bare; since a play
/// yields no score, they have nothing to pass on to each other.
class Swipe : public GameFamily {
public:
    Swipe(Kit& kit, Services& services);
};

/// The sounds of its buttons and its overlay, which are the climb game's. It has no boards.
GameDataModule swipeData(Audio& audio);

}  // namespace tufflo::prototypes::swipe

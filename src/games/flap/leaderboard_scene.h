#pragma once

#include "games/common/game_scene.h"

namespace tufflo::flap {

/// The twenty best flights on this device, and the way to the game network's own board.
class LeaderboardScene : public GameScene {
public:
    LeaderboardScene(Stage& stage, GameFamily& family);
};

}  // namespace tufflo::flap

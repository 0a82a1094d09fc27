#pragma once

#include <string_view>

#include "engine/widgets/scroll_view.h"
#include "games/climb/climb.h"
#include "games/common/game_scene.h"

namespace tufflo::climb {

/// The window of a local leaderboard, with its ads and the buttons to the menu and to the game network.
class BareBoardScene : public GameScene {
public:
    BareBoardScene(Stage& stage, GameFamily& family);

protected:
    /// In place of the one that is shown.
    void showBoard(std::string_view family, int board);

private:
    Handle<ScrollView> window_;
};

/// The local boards of the four modes, one at a time.
class BoardScene : public BareBoardScene {
public:
    BoardScene(Stage& stage, Climb& climb);
};

}  // namespace tufflo::climb

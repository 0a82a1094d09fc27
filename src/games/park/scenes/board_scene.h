#pragma once

#include "engine/widgets/scroll_view.h"
#include "games/common/game_scene.h"
#include "games/park/park.h"

namespace tufflo::park {

/// The local leaderboard of the current mode; in the collection, of any mode.
class BoardScene : public GameScene {
public:
    BoardScene(Stage& stage, Park& park);

private:
    void addBoardSwitch();
    void showBoard();

    int board_;
    Handle<ScrollView> window_;
};

}  // namespace tufflo::park

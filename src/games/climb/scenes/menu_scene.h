#pragma once

#include "frames/sheet_frame.h"
#include "games/climb/climb.h"
#include "games/common/game_scene.h"

namespace tufflo::climb {

/// A menu with nothing to play yet: the way to the leaderboard, the overlay, and the ads of a title scene.
class BareMenuScene : public GameScene {
public:
    using GameScene::GameScene;

    void willShow() override { showTitleAds(); }

protected:
    /// To be called last, since the overlay lies over all else.
    void addBoardButtonAndOverlay();
};

/// Where the player picks a mode, a character and the two styles of tile, and edits the name.
class MenuScene : public BareMenuScene {
public:
    MenuScene(Stage& stage, Climb& climb);

private:
    void addHeading();
    void addModeButtons(Climb& climb);
    void addSelectors();
};

}  // namespace tufflo::climb

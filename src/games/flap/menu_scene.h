#pragma once

#include "games/common/game_scene.h"

namespace tufflo::flap {

/// The title screen: the player's name and the difficulty, the ways into the game, and the rewards.
class MenuScene : public GameScene {
public:
    MenuScene(Stage& stage, GameFamily& family);

    void willShow() override;

private:
    void addLogo(Vec2 place);
    void addPlayButtons(Vec2 centre);
    void addDifficultyButton(Vec2 place);
    void addRatingOffer(Vec2 place);
    /// Answers whether the link is shown: not on Android, nor where no paid edition is sold.
    bool addFullVersionLink(Vec2 place);
    void addBoardButton(float scale);
};

}  // namespace tufflo::flap

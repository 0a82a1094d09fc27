#pragma once

#include "games/common/game_scene.h"
#include "games/flap/backdrop.h"
#include "games/flap/play/flyer.h"
#include "games/flap/play/gates.h"

namespace tufflo::flap {

/// One flight, from "Get Ready!" to the game-over panel, in the outfit, world and difficulty chosen.
class PlayScene : public GameScene {
public:
    PlayScene(Stage& stage, GameFamily& family);

    void destroy() override;

    int score() const { return score_; }
    const Flyer& flyer() const { return flyer_; }

private:
    void addGetReady();
    void addRivalDisplay();
    void addTouchArea();

    void tap();
    void update();
    void followFlyer();
    void passGates();
    void die();
    void shake();
    void openGameOver();

    bool running() const { return !backdrop_.paused && !settings.pausing; }

    const Difficulty& difficulty_;
    World& world_ = add<World>();
    Backdrop& backdrop_;
    GateRow gates_;
    Flyer flyer_;
    Group& display_ = add<Group>();  ///< over the game, and under the overlay
    Text& scoreText_;
    Handle<Text> rivalText_;
    Handle<Group> getReady_;
    Handle<Node> lightning_;
    int score_ = 0;
    int shakeTime_ = 0;  ///< frames since the flyer's death
};

}  // namespace tufflo::flap

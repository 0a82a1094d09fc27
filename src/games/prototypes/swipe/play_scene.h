#pragma once

#include "games/common/game_scene.h"
#include "games/prototypes/swipe/fencer.h"

namespace tufflo::prototypes::swipe {

/// One enemy homes in on the fencer. If it gets him, the results follow; if he strikes it, nothing does.
class PlayScene : public GameScene {
public:
    PlayScene(Stage& stage, GameFamily& family);

    /// The field is cleared only now, so that it is still there to fade into the results.
    void destroy() override { clearField(); }

private:
    void buildField();
    void buildPlayer();
    void spawnEnemy();
    void homeEnemy(Node& enemy);
    void enemyCollision(Node& enemy, const Body& other);
    void clearField();
    void play(const Sound& sound);

    SoundTable sounds_;
    Group& field_ = add<Group>();
    World& world_ = add<World>();
    Handle<Fencer> player_;
    Handle<Text> counter_;
    int strikes_ = 0;
};

}  // namespace tufflo::prototypes::swipe

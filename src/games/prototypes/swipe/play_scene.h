#pragma once

#include "games/common/game_scene.h"
#include "games/prototypes/swipe/fencer.h"

namespace tufflo::prototypes::swipe {

/// One enemy homes in on the fencer. If it gets him, the results follow; if he strikes it, nothing does.
/// The field lies on the stage, outside the scene, so that it does not fade with it: when the enemy gets
/// through, the field is cleared a moment later, while the results come in.
class PlayScene : public GameScene {
public:
    PlayScene(Stage& stage, GameFamily& family);

    /// The world ends with the scene, and so does a field that the enemy has not yet cleared.
    void destroy() override;

private:
    void buildField();
    void buildPlayer();
    void spawnEnemy();
    void enemyCollision(Node& enemy, const Body& other);
    void play(const Sound& sound);

    SoundTable sounds_;
    Handle<Group> field_;
    Handle<World> world_;  ///< over the field, for its outlines
    Handle<Node> backdrop_;
    Handle<Fencer> player_;
    Handle<Text> counter_;
    int strikes_ = 0;
    bool running_ = true;
};

}  // namespace tufflo::prototypes::swipe

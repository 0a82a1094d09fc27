#pragma once

#include <memory>

#include "engine/tilemap/map_read_out.h"
#include "games/common/game_scene.h"
#include "games/park/modes/mode_table.h"
#include "games/park/park.h"

namespace tufflo::park {

/// The one scene in which every park mode is played. It owns the field and the loop: the start, the pause
/// with its advertising, and the hand-off to the results. The rules are the mode's.
class PlayScene : public GameScene {
public:
    PlayScene(Stage& stage, Park& park);

    Field& field() { return field_; }
    Mode& mode() { return *mode_; }

    void willShow() override;
    void willHide() override;
    void destroy() override;

private:
    void layOverField();
    void startMusic(Music music, SoundName tracks);

    void gameLoop();
    void startGame();
    void holdStill();
    void carryOn();
    void setWalkersPlaying(bool playing);
    void gotoGameOver();
    void showReadOut();

    Park& park_;
    Field field_;
    std::unique_ptr<Mode> mode_;
    Handle<Group> ui_;
    Handle<MapReadOut> readOut_;
    Subscription loop_;
    Subscription swipes_;
};

}  // namespace tufflo::park

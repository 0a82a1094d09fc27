#pragma once

#include "engine/tilemap/map_read_out.h"
#include "games/common/game_scene.h"
#include "games/prototypes/quest/walker.h"
#include "games/prototypes/quest/zoom.h"

namespace tufflo::prototypes::quest {

/// A place to try the walker out, with a pad and a jump button. There is nothing to win, and even a pause
/// does not stop him.
class PlayScene : public GameScene {
public:
    PlayScene(Stage& stage, GameFamily& family);

private:
    void addSky();
    void addLand();
    void addControls(Group& overlay);
    bool padTouch(Node& pad, const Touch& touch);
    bool jumpTouch(Node& button, const Touch& touch);
    void walkStep();
    void easeZoom();

    const Gait gait_;
    Handle<TileMap> map_;
    Handle<Walker> walker_;
    Handle<MapReadOut> readOut_;
    double zoom_ = kFirstZoom;
    bool animates_ = true;  ///< the animation and the zoom take turns, frame by frame
};

}  // namespace tufflo::prototypes::quest

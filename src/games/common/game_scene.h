#pragma once

#include "engine/scene/scene.h"
#include "games/common/game_family.h"

namespace tufflo {

/// A scene of any game. It records itself as `gpscene`, and takes the banner away when it goes.
class GameScene : public Scene {
public:
    GameScene(Stage& stage, GameFamily& family);

    /// Also saves the status store.
    void destroy() override;

    Kit& kit;
    Services& services;
    Settings& settings;
    const ScreenMetrics& screen;

protected:
    /// What a title scene shows as it comes in: our own promotion once a run, later the networks' ads.
    void showTitleAds();
};

}  // namespace tufflo

#pragma once

#include "engine/scene/scene.h"
#include "games/common/game_family.h"

namespace tufflo {

/// Whether a scene writes its name into `gpscene`, where the relay finds the scene to build afresh. The
/// monkey games' menus, shop and results leave it to the play scene they lead to or came from.
enum class SceneName { recorded, unrecorded };

/// A scene of any game. It records itself as `gpscene` unless told not to, and takes the banner away when it
/// goes.
class GameScene : public Scene {
public:
    GameScene(Stage& stage, GameFamily& family, SceneName name = SceneName::recorded);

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

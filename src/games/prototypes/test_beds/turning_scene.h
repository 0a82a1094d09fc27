#pragma once

#include "games/prototypes/test_beds/level_scene.h"

namespace tufflo::prototypes {

/// The level under a colour overlay, on a stage that is anchored anew whenever the device is turned. It is
/// laid out for landscape: entered with the device upright, it turns the screen's measures, for the whole
/// app.
class TurningScene : public LevelScene {
public:
    static constexpr std::string_view kName = "_cls.Storage.lvpara";

    TurningScene(Stage& stage, TestBeds& beds);

private:
    void addProps();
    void anchor(DeviceOrientation held);
};

}  // namespace tufflo::prototypes

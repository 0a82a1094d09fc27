#pragma once

#include "games/prototypes/test_beds/level_scene.h"

namespace tufflo::prototypes {

/// The level as a game in play. Turning the device only reads out the screen's measures.
class TiltScene : public LevelScene {
public:
    TiltScene(Stage& stage, TestBeds& beds);
};

}  // namespace tufflo::prototypes

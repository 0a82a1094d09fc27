#pragma once

#include "games/prototypes/test_beds/level.h"
#include "games/prototypes/test_beds/older_scene.h"

namespace tufflo::prototypes {

/// A menu with nothing to choose: a level, the older overlay, and a sample post to Facebook.
class LevelMenuScene : public OlderScene {
public:
    LevelMenuScene(Stage& stage, TestBeds& beds);

private:
    void exitScene() override { level_.removeObjects(); }
    void postSample();

    Level level_{view, physics, "lv1.plhs"};
};

}  // namespace tufflo::prototypes

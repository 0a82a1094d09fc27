#pragma once

#include "engine/scene/scene.h"
#include "games/prototypes/test_beds/test_beds.h"

namespace tufflo::prototypes {

/// The empty scene from which a new one is copied.
class TemplateScene : public Scene {
public:
    TemplateScene(Stage& stage, TestBeds& beds) : Scene(stage) {
        beds.kit.settings.gpscene = beds.kit.engine.scenes.currentName();
    }
};

}  // namespace tufflo::prototypes

#pragma once

#include "engine/physics/world.h"
#include "engine/scene/scene.h"
#include "games/prototypes/test_beds/test_beds.h"

namespace tufflo::prototypes {

/// A scene written for the older scene manager, which knows only create, enter, exit and destroy. Its physics
/// runs from enter to exit. As it stands, it is that manager's empty template.
///
/// Such scenes put some things straight on the stage. Here the scene itself is their stage, with the `view`
/// at the back of it, so that those things too end with the scene.
class OlderScene : public Scene {
public:
    OlderScene(Stage& stage, TestBeds& beds, float unitsPerMetre = World::kDefaultUnitsPerMetre)
        : Scene(stage), beds(beds), physics(add<World>(unitsPerMetre)) {
        physics.pause();
    }

    void didShow() final { physics.start(); }
    void didHide() final {
        exitScene();
        physics.pause();
    }

    TestBeds& beds;
    Kit& kit = beds.kit;
    const ScreenMetrics& screen = kit.screen;
    World& physics;
    Group& view = add<Group>();

protected:
    virtual void exitScene() {}
};

}  // namespace tufflo::prototypes

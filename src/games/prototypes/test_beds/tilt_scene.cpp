/*
 * Sets up a level scene as a game in play, with a colour overlay and a read-out that is rewritten
 * when the device turns.
 */
#include "games/prototypes/test_beds/tilt_scene.h"

#include "games/prototypes/test_beds/color_overlay.h"

namespace tufflo::prototypes {

TiltScene::TiltScene(Stage& stage, TestBeds& beds) : LevelScene(stage, beds) {
    kit.settings.gpscene = kit.engine.scenes.currentName();
    // Until the unloading makes the settings new.
    kit.settings.playing = true;
    add<ColorOverlay>(kit.engine);

    // Stays in the upper line until the first turn writes the offsets over it.
    readOut(0, std::to_string(kit.engine.random(4)));
    kit.engine.onOrientation.listen(*this, [this, &display = stage.screen()](DeviceOrientation) {
        readOut(0, Vec2{display.OX, display.OY});
        readOut(1, fmt::format("W{} H{}", display.DDW, display.DDH));
    });
}

}  // namespace tufflo::prototypes

#include "kit/overlay/relay_scene.h"

#include "kit/kit.h"

namespace tufflo {

RelayScene::RelayScene(Stage& stage, Kit& kit) : Scene(stage) {
    if (kit.switches.DEBUG_ON) {
        addAt<Text>(kit.screen.centre(), "Loading",
                    TextStyle{.size = 32, .fill = {1, 0, 0}, .align = Align::right, .width = 280});
    }
    kit.overlay.resumeGame();
    kit.engine.scenes.gotoScene(kit.settings.gpscene);
}

}  // namespace tufflo

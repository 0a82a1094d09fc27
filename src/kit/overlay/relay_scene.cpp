#include "kit/overlay/relay_scene.h"

#include "kit/kit.h"

namespace tufflo {

RelayScene::RelayScene(Stage& stage, Kit& kit) : Scene(stage) {
    if (kit.switches.DEBUG_ON) {
        addAt<Text>(kit.screen.centre(), "Loading",
                    TextStyle{.size = 32, .fill = {1, 0, 0}, .align = Align::right, .width = 280});
    }
    kit.overlay.resumeGame();
    // Menus leave `gpscene` alone, so a restart asked for before any game has run rebuilds the scene it came
    // from.
    const std::string& next =
        kit.settings.gpscene.empty() ? kit.engine.scenes.previousName() : kit.settings.gpscene;
    kit.engine.scenes.gotoScene(next);
}

}  // namespace tufflo

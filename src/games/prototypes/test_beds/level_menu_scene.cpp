/*
 * Shows a level with a title and the older overlay, and asks for a Facebook login as soon as the
 * scene is made. The level is loaded by its member initialiser, so its objects are there before
 * the constructor's body runs.
 */
#include "games/prototypes/test_beds/level_menu_scene.h"

#include "engine/device/facebook_library.h"
#include "kit/device_calls.h"

namespace tufflo::prototypes {

LevelMenuScene::LevelMenuScene(Stage& stage, TestBeds& beds) : OlderScene(stage, beds) {
    view.addAt<Text>({screen.DCW - 80, screen.DT + 32}, "Menu",
                     TextStyle{.size = 32, .align = Align::right, .width = 128})
        .toBack();
    printFonts(kit, "\r");
    // The title lies at the back, where this background would cover it.
    level_.removeBackgroundColor();
    beds.overlay().newUI(view, OverlayMode::menu);
    postSample();
}

void LevelMenuScene::postSample() {
    FacebookLibrary& facebook = kit.engine.device.facebook();
    // Runs when the login has been answered; if it was refused, nothing is posted.
    const auto post = [&facebook](bool loggedIn) {
        if (loggedIn)
            facebook.request("me/feed", HttpMethod::post, {{"message", "I scored 0 in the quiz!"}}, {});
    };
    facebook.login(kit.settings.fbid, {"publish_actions"}, {*this, post});
}

}  // namespace tufflo::prototypes

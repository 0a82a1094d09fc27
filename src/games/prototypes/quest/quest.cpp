/*
 * Sets up the quest game as a park with its own menu and play scenes, and adapts the park's data
 * for it. The menu scene chooses the mode, prints the edition and the boards to the console and
 * asks for the fade to the game, all in its constructor.
 */
#include "games/prototypes/quest/quest.h"

#include "games/park/mode_boards.h"
#include "games/park/park_data.h"
#include "games/park/scenes/results_scene.h"
#include "games/prototypes/quest/play_scene.h"
#include "kit/device_calls.h"

namespace tufflo::prototypes::quest {
namespace {

// The park's board number of a mode as text for the console, or "none" if it has no board.
std::string boardOf(std::string_view mode) {
    const std::optional<int> board = park::modeBoardIndex(mode);
    return board ? std::to_string(*board) : "none";
}

/// It has nothing to show but ads, and passes straight on to the game.
class MenuScene : public GameScene {
public:
    MenuScene(Stage& stage, Quest& quest) : GameScene(stage, quest) {
        quest.chooseMode(kit.switches.APP_MODE);
        kit.engine.console.print("app plus: {}", kit.switches.APP_PLUS);
        kit.engine.console.print("ittlr & lldbid {} {}", boardOf(kit.switches.APP_MODE),
                                 boardOf(quest.gamemode));
        watchMemory(kit, *this);
        kit.crossFadeTo(settings.scngp);
    }

    void willShow() override {
        services.ads.showRandomFullscreenAd(AdRequest::show);
        services.ads.showRandomPopupAd(AdRequest::cache);
    }
    void destroy() override {}
};

}  // namespace

Quest::Quest(Kit& kit, Services& services) : Park(kit, services) {
    define<MenuScene>(kit.settings.scnmnu, *this);
    define<PlayScene>(kit.settings.scngp, *this);
    define<park::ResultsScene>(kit.settings.scngov, *this);
}

GameDataModule questData(Audio& audio) {
    GameDataModule data = park::parkData(audio, {"fall", 2}, {"gem"});
    // Boards count from 1 and the list from 0, hence the 1 taken off. The lookup relies on TSpr
    // having a board, and only that board's scores are replaced.
    data.tldbscr.at(std::string(kParkFamily.code)).at(*park::modeBoardIndex("TSpr") - 1) =
        steppedScores(45, 5);
    return data;
}

}  // namespace tufflo::prototypes::quest

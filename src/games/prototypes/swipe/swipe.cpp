/*
 * Defines the swipe game's four scenes by name and loads its common sounds. The menu, results and
 * board scenes fill the climb game's bare ones with fixed content. Control passes by name alone:
 * the play button fades to the scene under scngp, and a lost play fades to the one under scngov.
 */
#include "games/prototypes/swipe/swipe.h"

#include "frames/theme.h"
#include "games/climb/scenes/board_scene.h"
#include "games/climb/scenes/menu_scene.h"
#include "games/climb/scenes/results_scene.h"
#include "games/prototypes/swipe/play_scene.h"
#include "kit/device_calls.h"
#include "kit/sheet_button.h"

namespace tufflo::prototypes::swipe {
namespace {

class MenuScene : public climb::BareMenuScene {
public:
    MenuScene(Stage& stage, Swipe& swipe) : BareMenuScene(stage, swipe) {
        watchMemory(kit, *this);
        genButtonKBL(kit, *this, ThemeButton::play, screen.centre(),
                     [this] { kit.crossFadeTo(settings.scngp); });
        addBoardButtonAndOverlay();
    }
};

class ResultsScene : public climb::BareResultsScene {
public:
    ResultsScene(Stage& stage, Swipe& swipe) : BareResultsScene(stage, swipe) {
        // These texts are constants, so the results look the same after each play.
        show({.title = "Template", .best = "999", .shareKey = "Classic"});
    }
};

/// Nothing writes its board, so it stays empty.
class BoardScene : public climb::BareBoardScene {
public:
    BoardScene(Stage& stage, Swipe& swipe) : BareBoardScene(stage, swipe) { showBoard("1", 1); }
};

}  // namespace

// A scene is found by the name it is defined under, so these settings must be the same ones that
// the calls to crossFadeTo use.
Swipe::Swipe(Kit& kit, Services& services) : GameFamily(kit, services) {
    define<MenuScene>(kit.settings.scnmnu, *this);
    define<PlayScene>(kit.settings.scngp, *this);
    define<ResultsScene>(kit.settings.scngov, *this);
    define<BoardScene>("_cls.ZFlk_ldb", *this);
}

GameDataModule swipeData(Audio& audio) {
    GameDataModule data;
    data.taud.load(audio, "_audZScl/sfx_",
                   {CommonSound::click, CommonSound::bgmtest, CommonSound::countdown});
    return data;
}

}  // namespace tufflo::prototypes::swipe

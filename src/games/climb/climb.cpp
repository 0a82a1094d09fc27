/*
 * Ties the four scenes to their names in the settings, and carries the mode and the board from one
 * scene to the next. The menu calls startGame, which must store the mode before the fade, since
 * the play scene reads activeMode while it is being built. The board goes through the saves, so it
 * outlives the run of the program.
 */
#include "games/climb/climb.h"

#include <algorithm>

#include "games/climb/scenes/board_scene.h"
#include "games/climb/scenes/menu_scene.h"
#include "games/climb/scenes/play_scene.h"
#include "games/climb/scenes/results_scene.h"

namespace tufflo::climb {

Climb::Climb(Kit& kit, Services& services) : GameFamily(kit, services) {
    const Settings& settings = kit.settings;
    define<MenuScene>(settings.scnmnu, *this);
    define<PlayScene>(settings.scngp, *this);
    define<ResultsScene>(settings.scngov, *this);
    define<BoardScene>("_cls.ZScl_ldb", *this);  // a debug build's `scnldb` may name another scene
}

void Climb::startGame(const Mode& mode) {
    activeMode = mode;
    // Makes the leaderboard scene open on the board of the mode just started.
    chooseBoard(mode.board);
    kit.crossFadeTo(kit.settings.scngp);
}

int Climb::lldbid() const {
    const auto stored = kit.saves.getSaveValue<int>(SaveKey::chosenBoard(kit.switches.APP_MODE));
    // With nothing stored this is board 1. A stored 0 also becomes 1, and a number above
    // localBoards becomes localBoards.
    return std::clamp(stored.value_or(1), 1, kClimbFamily.localBoards);
}

void Climb::chooseBoard(int board) {
    kit.saves.setSaveValue(SaveKey::chosenBoard(kit.switches.APP_MODE), board);
}

}  // namespace tufflo::climb

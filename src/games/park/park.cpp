/*
 * Sets up the sheep family: it picks the first mode, then registers four scenes, each handed this
 * same `Park` to share the mode, map and scores.
 */
#include "games/park/park.h"

#include "games/park/mode_boards.h"
#include "games/park/scenes/board_scene.h"
#include "games/park/scenes/play_scene.h"
#include "games/park/scenes/results_scene.h"
#include "games/park/scenes/title_scene.h"

namespace tufflo::park {

Park::Park(Kit& kit, Services& services) : GameFamily(kit, services) {
    chooseMode(kit.switches.isCollection() ? "TMch" : kit.switches.APP_MODE);
    define<TitleScene>("_cls.TFLPrk_menu", *this);
    define<PlayScene>("_cls.TFLPrk_gp", *this);
    define<ResultsScene>("_cls.TFLPrk_govr", *this);
    define<BoardScene>("_cls.TFLPrk_ldb", *this);
}

void Park::chooseMode(std::string_view code) {
    gamemode = std::string(code);
    lldbid = modeBoardIndex(gamemode);
    imap = 1;
    score = 0;
    // The key depends on the mode, and one without a saved best starts from 0.
    hscore = kit.saves.getSaveValue<double>(SaveKey::bestScore(gamemode)).value_or(0);
}

// Mode `TSpr` with map 1 gives `mapTSpr1.tmx`.
std::string Park::mapFile() const {
    return fmt::format("map{}{}.tmx", gamemode, imap);
}

}  // namespace tufflo::park

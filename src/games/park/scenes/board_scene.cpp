/*
 * Shows one local leaderboard at a time in a scroll window that is made once and then refilled.
 * The constructor makes the window before its first fill. In the collection a stepper changes the
 * board number and has the same window filled again.
 */
#include "games/park/scenes/board_scene.h"

#include "frames/park_interface.h"
#include "games/common/button_rows.h"
#include "games/park/scenes/backdrop.h"
#include "kit/board_view.h"
#include "kit/stepper.h"

namespace tufflo::park {

// A mode without a board id opens on board 1.
BoardScene::BoardScene(Stage& stage, Park& park) : GameScene(stage, park), board_(park.lldbid.value_or(1)) {
    addBoardBackdrop(park, *this);
    services.ads.showRandomFullscreenAd(AdRequest::cache);
    services.ads.showRandomBannerAd(BannerPosition::top);

    addBoardButtons(*this, "showLeaderboard called");
    window_ = genScrollView(kit, *this);
    showBoard();
    if (kit.switches.isCollection()) addBoardSwitch();
}

void BoardScene::addBoardSwitch() {
    const FrameRun titles{ParkInterface::modeTitles.first, settings.ldb_lldbs};
    addStepper(kit, *this, kit.sheets.cut(titles), {screen.DR - 120, screen.DB - 29}, board_,
               [this](int board) {
                   board_ = board;
                   showBoard();
               })
        .setScale(0.85f);
}

// The old rows must go first, or the new ones would join them.
void BoardScene::showBoard() {
    window_->content().removeChildren();
    formLocalLeaderboard(kit, window_->content(), Park::gamemaster, board_);
    window_->scrollTo(0);
}

}  // namespace tufflo::park

/*
 * Shows one local leaderboard at a time in a scrolling window below the top banner. The base scene
 * sets up the ads, the window and the buttons, and the derived scene adds the backdrop, the title
 * and a stepper. Both the first board and each later choice reach the window through showBoard.
 */
#include "games/climb/scenes/board_scene.h"

#include "frames/climb.h"
#include "games/climb/backdrop.h"
#include "games/common/button_rows.h"
#include "kit/board_view.h"
#include "kit/stepper.h"

namespace tufflo::climb {

BareBoardScene::BareBoardScene(Stage& stage, GameFamily& family) : GameScene(stage, family) {
    services.ads.showRandomFullscreenAd(AdRequest::cache);
    services.ads.showRandomBannerAd(BannerPosition::top);
    window_ = genScrollView(kit, *this, services.kblcp.topBannerHeight());
    addBoardButtons(*this);
}

void BareBoardScene::showBoard(std::string_view family, int board) {
    // The new entries go into the same content, and would otherwise lie among the old ones.
    window_->content().removeChildren();
    formLocalLeaderboard(kit, window_->content(), family, board);
    // A long board may have been scrolled down, and the next one should not open at that offset.
    window_->scrollTo(0);
}

BoardScene::BoardScene(Stage& stage, Climb& climb) : BareBoardScene(stage, climb) {
    // The base constructor has already added the window and buttons, so the backdrop must be sent
    // behind them.
    newZSclBG(kit, *this, Backdrop::kDrift).toBack();
    genImageKBL(kit, *this, ClimbFrame::leaderboardTitle,
                {screen.DCX, screen.DT + services.kblcp.topBannerHeight() + 30});
    showBoard(kClimbFamily.code, climb.lldbid());

    addStepper(kit, *this, kit.sheets.cut(ClimbFrame::boardLabels), {screen.DR - 64, screen.DB - 30},
               climb.lldbid(), [this, &climb](int board) {
                   // Stores the choice through Climb, so that lldbid returns it when the scene is
                   // next built.
                   climb.chooseBoard(board);
                   showBoard(kClimbFamily.code, board);
               });
}

}  // namespace tufflo::climb

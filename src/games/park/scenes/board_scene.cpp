#include "games/park/scenes/board_scene.h"

#include "frames/park_interface.h"
#include "games/common/button_rows.h"
#include "games/park/scenes/backdrop.h"
#include "kit/board_view.h"
#include "kit/sheet_button.h"

namespace tufflo::park {

BoardScene::BoardScene(Stage& stage, Park& park) : GameScene(stage, park), board_(park.lldbid.value_or(1)) {
    addBoardBackdrop(park, *this);
    services.ads.showRandomFullscreenAd(AdRequest::cache);
    services.ads.showRandomBannerAd(BannerPosition::top);

    addBoardButtons(*this);
    window_ = genScrollView(kit, *this);
    showBoard();
    if (kit.switches.isCollection()) addBoardSwitch();
}

void BoardScene::addBoardSwitch() {
    const FrameRun titles{ParkInterface::modeTitles.first, settings.ldb_lldbs};
    SheetButton& button =
        genButtonKBL(kit, *this, kit.sheets.cut(titles), {screen.DR - 120, screen.DB - 29}, [] {});
    button.setScale(0.85f);
    button.setFrame(board_);
    button.touchEnded = [this, &button] {
        board_ = board_ % settings.ldb_lldbs + 1;
        button.setFrame(board_);
        showBoard();
    };
}

void BoardScene::showBoard() {
    window_->content().removeChildren();
    formLocalLeaderboard(kit, window_->content(), Park::gamemaster, board_);
    window_->scrollTo(0);
}

}  // namespace tufflo::park

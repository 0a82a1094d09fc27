/*
 * Lays the flap game's leaderboard over its backdrop: ads first, then two scroll views placed by
 * the banner's height, then the title and buttons.
 */
#include "games/flap/leaderboard_scene.h"

#include "games/common/button_rows.h"
#include "games/flap/backdrop.h"
#include "games/flap/flap_data.h"
#include "kit/board_view.h"
#include "kit/builders.h"

namespace tufflo::flap {

LeaderboardScene::LeaderboardScene(Stage& stage, GameFamily& family) : GameScene(stage, family) {
    newZGBG(kit, *this);

    services.ads.showRandomFullscreenAd(AdRequest::cache);
    services.ads.showRandomBannerAd(BannerPosition::top);
    const float banner = services.kblcp.topBannerHeight();

    // The content of the first view goes to the facebook service with nothing in it yet; the local
    // board fills the second.
    services.facebook.scrv_ldb = genScrollView(kit, *this, banner).content();
    formLocalLeaderboard(kit, genScrollView(kit, *this, banner).content(), kFlapFamily.code, kBoard);

    genTitle(kit, *this, TitleKind::leaderboard, {screen.DCX, screen.DT + banner + 30});
    addBoardButtons(*this);
}

}  // namespace tufflo::flap

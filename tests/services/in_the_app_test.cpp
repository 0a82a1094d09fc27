/*
 * Runs the whole game through Driver to check that its scenes bring up the services by themselves:
 * networks and a promotion at the start, sharing on the results, a banner on the leaderboard, and
 * no ads in a paid edition.
 */
#include <gmock/gmock.h>

#include "frames/climb.h"
#include "frames/common.h"
#include "frames/flap.h"
#include "frames/theme.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

TEST(ServicesInTheApp, TheFreeEditionStartsWithItsNetworksAndOnePromotion) {
    Driver game;
    EXPECT_THAT(game.device().ads.calls, Contains("revmob start"));
    EXPECT_THAT(game.device().gameNetworkLibrary.calls, ElementsAre("init gamecenter"));
    EXPECT_TRUE(game.shows(Credits::promotionCaption));
    game.screenshot("promotion-over-title");

    // Six seconds outlast the opening promotion, which would otherwise still cover the scene and
    // take the taps.
    game.runFor(6s);
    game.gotoScene(game.kit().settings.scngov);
    game.runFor(3s);
    game.tapButton(ThemeButton::share);
    game.runFor(1s);
    game.screenshot("share-panel-over-results");
    game.tapButton(ThemeButton::mail);
    EXPECT_EQ(game.device().messages.size(), 1);
}

TEST(ServicesInTheApp, ALeaderboardsTitleMakesRoomForOurBanner) {
    const std::pair<const char*, SheetFrame> games[]{{"ZScl", ClimbFrame::leaderboardTitle},
                                                     {"ZG", FlapTitle::leaderboard}};
    for (const auto& [mode, title] : games) {
        Driver game({.APP_MODE = mode, .DEBUG_ON = true, .debug = {DEBUG_AdsInernalOnly}});
        game.runFor(6s);
        game.gotoScene(game.kit().settings.scnldb);
        // Takes the picture drawn last to be the banner. The check of its top edge would expose
        // another picture in that place.
        const Rect banner = game.visible<Image>().back()->screenBounds();
        EXPECT_EQ(banner.top, game.screen().DT) << mode;
        EXPECT_FALSE(game.find(title).screenBounds().grown(-3).overlaps(banner)) << mode;
    }
}

TEST(ServicesInTheApp, APaidEditionShowsNoAds) {
    Driver game({.APP_PLUS = 1});
    EXPECT_FALSE(game.shows(Credits::promotionCaption));
    game.gotoScene(game.kit().settings.scngov);
    // The record has not been cleared since the start, so it also shows that no ad network was
    // started.
    EXPECT_THAT(game.device().ads.calls, IsEmpty());
}

}  // namespace
}  // namespace tufflo::test

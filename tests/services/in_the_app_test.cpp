#include <gmock/gmock.h>

#include "frames/common.h"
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

    game.runFor(6s);
    game.gotoScene(game.kit().settings.scngov);
    game.runFor(3s);
    game.tapButton(ThemeButton::share);
    game.runFor(1s);
    game.screenshot("share-panel-over-results");
    game.tapButton(ThemeButton::mail);
    EXPECT_EQ(game.device().messages.size(), 1);
}

TEST(ServicesInTheApp, APaidEditionShowsNoAds) {
    Driver game({.APP_PLUS = 1});
    EXPECT_FALSE(game.shows(Credits::promotionCaption));
    game.gotoScene(game.kit().settings.scngov);
    EXPECT_THAT(game.device().ads.calls, IsEmpty());
}

}  // namespace
}  // namespace tufflo::test

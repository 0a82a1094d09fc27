/*
 * Checks what the game network service sends to the platform's library, as a list of recorded
 * calls in order. Nothing goes out before init, and what follows depends on the platform and on
 * the build's mode. reportsOf runs the whole path for one mode: start, change the status, send the
 * scores, then send the achievements.
 */
#include <gmock/gmock.h>

#include "services/services_rig.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::MatchesRegex;

/// Everything that a game of that mode sends to Game Center when it reports.
Calls reportsOf(const char* mode, const std::function<void(Status&)>& play) {
    ServicesRig rig({.APP_MODE = mode});
    GameNetwork& network = rig.services.gameNetwork;
    network.init();
    // Drops the calls made by init, so that the result holds only reports. The status is changed
    // after this and before the two sends, which read it.
    rig.device().gameNetworkLibrary.calls.clear();
    play(rig.kit.ggs);
    network.addScoreToAllLeaderboard(rig.kit.switches.APP_MASTER());
    network.UnlockAllAchievement(rig.kit.switches.APP_MASTER());
    return rig.device().gameNetworkLibrary.calls;
}

TEST(GameNetwork, SendsNothingBeforeItIsStarted) {
    ServicesRig rig({.APP_MODE = "ZG"});
    rig.services.gameNetwork.addScoreToAllLeaderboard("ZG");
    rig.services.gameNetwork.UnlockAllAchievement("ZG");
    rig.services.gameNetwork.showLeaderboard();
    EXPECT_THAT(rig.device().gameNetworkLibrary.calls, IsEmpty());
}

TEST(GameNetwork, UsesGameCenterOnAnIPhoneGoogleOnAndroidAndNoneOnADesktop) {
    using Call = testing::Matcher<const std::string&>;
    const std::tuple<Platform, const char*, std::vector<Call>> platforms[]{
        {Platform::iPhone,
         "gamecenter",
         {"init gamecenter", "score grp.tpk_1 7", "show leaderboards of all time"}},
        {Platform::android,
         "google",
         {"init google", "login by the user", MatchesRegex("score [A-Za-z0-9_]{18} 7"), "show leaderboards"}},
        // Nothing is started or posted; the desktop's own library answers the button.
        {Platform::gnuLinux, "none", {"show leaderboards"}},
    };
    for (const auto& [platform, network, calls] : platforms) {
        ServicesRig rig({}, {.platform = platform});
        rig.services.gameNetwork.init();
        rig.step();
        rig.services.gameNetwork.addScoreToLeaderboard({7});
        rig.services.gameNetwork.showLeaderboard();
        EXPECT_THAT(rig.device().gameNetworkLibrary.calls, ElementsAreArray(calls));
        EXPECT_TRUE(rig.printed(fmt::format("Current Game Network: {}", network)));
        // The format prints the truth value as 1 or 0, so the desktop is expected to report 0.
        EXPECT_TRUE(
            rig.printed(fmt::format("GameService Availability: {:d}", platform != Platform::gnuLinux)));
    }
}

TEST(GameNetwork, PostsTheFirstFourBoardsOfThePark) {
    EXPECT_THAT(
        reportsOf("TRsc",
                  [](Status& status) {
                      // Boards without a record are still posted, as 0. The record under 5 is
                      // beyond the fourth board and is not sent.
                      status.hscr = {{2, 120}, {5, 9}};
                  }),
        ElementsAre("score grp.tpk_1 0", "score grp.tpk_2 120", "score grp.tpk_3 0", "score grp.tpk_4 0"));
}

TEST(GameNetwork, PostsTheClassicTimeInRoundedHundredths) {
    const auto play = [](Status& status) {
        // As a double, 8.2 times 100 comes out just below 820, so cutting off the fraction would
        // post 819. The other three scores are posted as they stand.
        status.hscr_cls = 8.2;
        status.hscr_acd = 1, status.hscr_zen = 2, status.hscr_rly = 3;
    };
    EXPECT_THAT(reportsOf("ZScl", play), ElementsAre("score zscll_cls 820", "score zscll_acd 1",
                                                     "score zscll_zen 2", "score zscll_rly 3"));
}

TEST(GameNetwork, ReportsTheFlapGamesStatisticsAndAchievements) {
    const auto play = [](Status& status) {
        // Five of these counters go out unchanged as scores; coins and gems have no board. The
        // percentages are whole and none passes 100, and an achievement at 0% is reported too.
        status.r_hiscore = 29, status.r_ttlscr = 1999, status.r_ttlplay = 100, status.r_ttlfrd = 120;
        status.r_ttlshr = 4, status.r_ttlearncoins = 0, status.r_ttlearngems = 50;
    };
    EXPECT_THAT(reportsOf("ZG", play),
                ElementsAre("score grp.zgl_hscr 29", "score grp.zgl_tscr 1999", "score grp.zgl_tply 100",
                            "score grp.zgl_igfd 120", "score grp.zgl_sshr 4",
                            "achievement grp.zga_1 100% with banner", "achievement grp.zga_2 99% with banner",
                            "achievement grp.zga_3 50% with banner", "achievement grp.zga_4 29% with banner",
                            "achievement grp.zga_5 0% with banner", "achievement grp.zga_6 25% with banner"));
}

TEST(GameNetwork, APrototypeHasNoBoards) {
    ServicesRig rig({.APP_MODE = "ZTrk2"});
    rig.services.gameNetwork.init();
    // The mode named here has boards, as the classic test shows, but the build's own mode has
    // none, and that decides.
    rig.services.gameNetwork.addScoreToAllLeaderboard("ZScl");
    EXPECT_THAT(rig.device().gameNetworkLibrary.calls, ElementsAre("init gamecenter"));
}

}  // namespace
}  // namespace tufflo::test

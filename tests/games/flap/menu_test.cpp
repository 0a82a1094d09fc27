/*
 * Checks the flying game's menu: its ways to other scenes, the settings it keeps, the rating
 * offer, the link to the full version and the daily reward. Tests of what is kept restart the game
 * and read the value again, and the reward tests also move the device's date first. Where an offer
 * depends on a record, the test flies real flights through FlapDriver and comes back to the menu
 * by visitMenu.
 */
#include <algorithm>

#include "engine/display/shapes.h"
#include "games/flap/flap_driver.h"

namespace tufflo::test {
namespace {

void visitMenu(FlapDriver& game) {
    game.gotoScene(game.settings().scnmnu);
}

TEST(Menu, LeadsToTheShopARandomFlightAndTheBoard) {
    FlapDriver game(kPlusFlap);
    for (const auto& [button, scene] : {std::pair{ThemeButton::play, "_cls.ZG_shop"},
                                        {ThemeButton::random, "_cls.ZG_gp"},
                                        {ThemeButton::leaderboard, "_cls.ZG_ldb"}}) {
        visitMenu(game);
        game.tapButton(button);
        game.awaitScene(scene);
    }
    // Counted over all three visits, so just the random flight rolled the dice. The leaderboard is
    // the last stop of the loop, which is why its rows can be read next.
    EXPECT_EQ(game.sounds().count("sfx_dice"), 1);
    EXPECT_THAT(game.texts(), testing::IsSupersetOf({"1.   Zorbi", "100"}));
    game.tapButton(ThemeButton::back);
    game.awaitScene("_cls.ZG_menu");
}

TEST(Menu, KeepsTheNameAndUndoesAnEditBeyondSixteenBytes) {
    FlapDriver game(kFreeFlap);
    game.tapText("Your Name");
    game.pressKey("end");
    game.type(" Zorbi!");
    // "Your Name" has 9 bytes and " Zorbi!" 7, which fills the 16 exactly. The question mark is
    // typed apart, so undoing that edit leaves the rest of the name in place.
    game.type("?");
    EXPECT_TRUE(game.showsText("Your Name Zorbi!"));
    EXPECT_FALSE(game.showsText("Your Name Zorbi!?"));
    game.pressKey("return");
    game.restart();
    EXPECT_EQ(game.settings().usr_name, "Your Name Zorbi!");
    EXPECT_TRUE(game.showsText("Your Name Zorbi!"));
}

TEST(Menu, TheDifficultyCyclesThroughTheEditionsLevelsAndIsKept) {
    // Both editions start at level 1. The free one turns back after 2 and the other after 4. Both
    // lists end on 2, so the check after the restart cannot pass on the starting level.
    for (const auto& [edition, levels] :
         {std::pair{kFreeFlap, std::vector{2, 1, 2}}, {kPlusFlap, {2, 3, 4, 1, 2}}}) {
        FlapDriver game(edition);
        for (const int level : levels) {
            game.tapButton(FlapInterface::difficulties[game.settings().gpdfc - 1]);
            EXPECT_EQ(game.settings().gpdfc, level);
        }
        game.restart();
        EXPECT_EQ(game.settings().gpdfc, 2);
    }
}

TEST(Menu, OffersTheRatingRewardOncePerRecordUntilItIsTaken) {
    FlapDriver game(kPlusFlap);
    // Plays a whole flight to the given score and reports whether the menu then offers the reward.
    // The best score carries over between calls, so the argument decides whether the flight is a
    // record.
    const auto offeredAfter = [&](int score) {
        game.startFlight();
        game.flyTo(score);
        game.crash();
        visitMenu(game);
        return game.shows(ThemeButton::rateWide);
    };
    EXPECT_TRUE(offeredAfter(1));
    // Equals the best of the flight before, so it is no record and brings no second offer.
    EXPECT_FALSE(offeredAfter(1));
    game.status().ratedone = 0;  // as an older file's flag reads when it is not set
    ASSERT_TRUE(offeredAfter(2));

    game.tapButton(ThemeButton::rateWide);
    EXPECT_EQ(game.status().cur_currency.gems, 45 + 15);
    EXPECT_EQ(game.device().ratingPopups.size(), 1U);
    EXPECT_TRUE(game.showsText("Thanks!"));
    EXPECT_FALSE(game.shows(ThemeButton::rateWide));
    // Scores 3 and 4 are both records, so it is the reward already taken that holds back the
    // offer, even after a restart.
    EXPECT_FALSE(offeredAfter(3));
    game.restart();
    EXPECT_FALSE(offeredAfter(4));
}

TEST(Menu, LinksToTheFullVersionOnlyInTheFreeEditionAndNotOnAndroid) {
    EXPECT_FALSE(FlapDriver(kPlusFlap).shows(FlapInterface::fullVersionButton));
    EXPECT_FALSE(
        FlapDriver(kFreeFlap, {.platform = Platform::android}).shows(FlapInterface::fullVersionButton));
    EXPECT_TRUE(
        FlapDriver(kFreeFlap, {.platform = Platform::gnuLinux}).shows(FlapInterface::fullVersionButton));

    FlapDriver game(kFreeFlap);
    game.tapButton(FlapInterface::fullVersionButton);
    EXPECT_THAT(game.device().openedUrls, testing::ElementsAre(game.settings().lnk_plus.at(0)));
}

TEST(Menu, PaysTheDailyRewardAndTakesItBackWhenTheClockIsSetBack) {
    // One launch of the game: its date, the title of the card expected, empty for none, and how
    // many rewards the player holds afterwards.
    struct Start {
        Date date;
        std::string_view card;
        int rewardsHeld;
    };
    const std::pair<std::string_view, std::string_view> kCards[] = {
        {"Daily Reward!", "Here are your daily rewards: "},
        {"Time Machine Error!",
         "To prevent this occurs, please set correct date before launch ;) Following daily rewards has been "
         "pulled into time vortex :"},
    };
    FlapDriver game(kPlusFlap, {.date = Date{2026, 6, 5}});
    // The launches build on each other. Four days' absence until June 10 still pays one reward,
    // and going back to June 7 takes away both held, not just the last. After that the count
    // starts again from the earlier date, so June 8 pays.
    for (const Start& start : {Start{{2026, 6, 5}, "", 0},
                               {{2026, 6, 6}, "Daily Reward!", 1},
                               {{2026, 6, 6}, "", 1},
                               {{2026, 6, 10}, "Daily Reward!", 2},
                               {{2026, 6, 7}, "Time Machine Error!", 0},
                               {{2026, 6, 8}, "Daily Reward!", 1},
                               // A month back, on the same day of the month, is still back.
                               {{2026, 5, 8}, "Time Machine Error!", 0},
                               // Back again, with nothing left to take.
                               {{2026, 5, 1}, "", 0},
                               {{2027, 1, 1}, "Daily Reward!", 1}}) {
        const auto [year, month, day] = start.date.calendarDay();
        const std::string when = fmt::format("{}-{}-{}", year, month, day);
        SCOPED_TRACE(when);
        // The date has to be set before the restart, because the reward is settled at launch.
        game.device().setDate(start.date);
        game.restart();
        game.screenshot(fmt::format("flap-daily-{}", when));
        for (const auto& [title, message] : kCards) {
            // Both titles are looked for at every launch, so a wrong card fails as well as a
            // missing one. With an empty title neither may show.
            EXPECT_EQ(game.showsText(title), title == start.card);
            EXPECT_EQ(game.showsText(message), title == start.card);
        }
        // Each reward held is worth 400 coins and 4 gems: two make 4500 + 800 coins and 45 + 8
        // gems.
        EXPECT_EQ(game.status().cur_currency,
                  (Money{4500 + 400 * start.rewardsHeld, 45 + 4 * start.rewardsHeld}));
        // The total of coins earned falls too when rewards are taken back, so it stays level with
        // the purse.
        EXPECT_EQ(game.status().r_ttlearncoins, game.status().cur_currency.coins - 4500);
    }
}

TEST(Menu, TheRewardCardIsClosedByItsButtonAndKeepsTouchesFromTheMenu) {
    FlapDriver game(kFreeFlap, {.screenShape = {320, 480}, .date = Date{2026, 3, 5}});
    game.device().setDate({2026, 3, 6});
    game.restart();
    // The restart plays the promotion again, and it has to fade before the card is pictured and
    // tapped.
    ASSERT_TRUE(game.runUntil([&] { return !game.shows(Credits::promotionCaption); }));
    game.screenshot("flap-daily-card");
    // The free edition starts with 1500 coins and 15 gems and is paid 200 and 2.
    EXPECT_EQ(game.status().cur_currency, (Money{1700, 17}));
    // Room for two lines of the title, and for three of the message.
    EXPECT_EQ(game.findText("Daily Reward!")->size(), Vec2(260, 60));
    EXPECT_EQ(game.findText("Here are your daily rewards: ")->size(), Vec2(260, 60));
    // Dimmed by half, as every layer that keeps touches off.
    const Group* card = game.findText("Daily Reward!")->parent();
    const auto dims = game.visible<Rectangle>();
    // Picks out the dimming layer by its parent, the group that also holds the title, since the
    // menu may show other rectangles.
    const auto layer = std::ranges::find(dims, card, &Rectangle::parent);
    ASSERT_NE(layer, dims.end());
    EXPECT_EQ((*layer)->fill, kBlack.withAlpha(0.5F));

    // The tap lands where the play button lies under the card. A second later the menu is still
    // there, while the same button works once the card is closed.
    game.tap(game.find(ThemeButton::play));
    game.runFor(1s);
    EXPECT_EQ(game.sceneName(), "_cls.ZG_menu");
    game.tapButton(ThemeButton::back);
    EXPECT_FALSE(game.showsText("Daily Reward!"));
    game.tapButton(ThemeButton::play);
    game.awaitScene("_cls.ZG_shop");
}

}  // namespace
}  // namespace tufflo::test

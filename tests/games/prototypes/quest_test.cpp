/*
 * Plays the quest through its touch controls, from its menu to its results. The fixture starts a
 * game in the mode under test and turns offsets into finger places, so the tests can hold the pad
 * with one finger while another jumps or taps a button. Positions and speeds are read from the
 * walker that is visible at that moment, because a restart may replace it.
 */
#include "games/prototypes/quest/quest.h"

#include <gtest/gtest.h>

#include "frames/theme.h"
#include "games/prototypes/quest/walker.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

using prototypes::quest::Walker;

class Quest : public testing::Test {
protected:
    Walker& walker() { return *game.visible<Walker>().at(0); }
    // The middle of the pad lies 64 in from the left and bottom edges. A negative offset steers
    // left and a positive one right.
    Vec2 pad(float offset) const { return {game.screen().DL + 64 + offset, game.screen().DB - 64}; }
    Vec2 jumpButton() const { return {game.screen().DR - 64, game.screen().DB - 64}; }

    Driver game{{.APP_MODE = "ZTrk2", .APP_PLUS = 1}};
};

TEST_F(Quest, ItsMenuPassesStraightOnToAGameWithoutABoard) {
    // Saved before the scene opens, so that the quest can pick it up as its hscore.
    game.kit().saves.setSaveValue(SaveKey::bestScore("ZTrk2"), 12.0);
    game.gotoScene("_cls.ZTrk2_menu");
    game.awaitScene("_cls.ZTrk2_gp");
    const auto& quest = dynamic_cast<prototypes::quest::Quest&>(game.app().family());
    EXPECT_EQ(quest.gamemode, "ZTrk2");
    EXPECT_EQ(quest.lldbid, std::nullopt);
    EXPECT_EQ(quest.hscore, 12);
    EXPECT_TRUE(game.printed("ittlr & lldbid none none"));
}

TEST_F(Quest, IsSteeredWithOneFingerWhileAnotherJumps) {
    ASSERT_EQ(game.sceneName(), "_cls.ZTrk2_gp");
    game.runFor(1s);
    game.screenshot("quest-start");
    const Camera& camera = game.visible<TileMap>().at(0)->camera();
    EXPECT_FLOAT_EQ(camera.zoom(), 0.744f);

    game.press(pad(-30));
    game.step(5);
    EXPECT_LT(walker().velocity().x, 0);
    // The same finger slides across without being lifted, which must turn the walker round. It may
    // go far past the pad and still steer.
    game.moveTo(pad(200));
    game.runFor(2s);
    EXPECT_NEAR(camera.zoom(), 0.453, 0.005);

    // Finger 1 jumps while the first still holds the pad, so the walker keeps its full speed of
    // 9.9 in the air.
    game.press(jumpButton(), 1);
    game.lift(jumpButton(), 1);
    game.step(15);
    game.screenshot("quest-jump");
    EXPECT_EQ(walker().sequence(), "jumpRight");
    EXPECT_FLOAT_EQ(walker().velocity().x, 9.9f);

    game.lift(pad(200));
    game.runFor(2s);
    EXPECT_EQ(walker().sequence(), "standRight");
}

TEST_F(Quest, GoesRoundTheWorld) {
    const float start = walker().foot().x;
    game.press(pad(30));
    // Walking right makes x grow, so it can fall below the start only once the walker has come
    // round the world.
    ASSERT_TRUE(game.runUntil([&] { return walker().foot().x < start; }));
    EXPECT_TRUE(walker().onGround());
}

TEST_F(Quest, GoesOnUnderThePauseMenuWhichLeadsToAFreshStart) {
    const Vec2 start = walker().foot();
    for (const SheetFrame& button : {ThemeButton::menu, ThemeButton::restart}) {
        // Held as finger 1, so that the taps on the buttons do not end it. The walker goes on
        // under the menu and gets more than 100 away.
        game.press(pad(30), 1);
        game.tapButton(ThemeButton::pause);
        game.runFor(1s);
        game.screenshot("quest-pause");
        EXPECT_GT(walker().foot().x, start.x + 100);

        game.tapButton(button);
        // Lifted only after the button, so the new game must not take over the old touch: the
        // walker has to stand exactly at the start.
        game.lift(pad(30), 1);
        game.awaitScene("_cls.ZTrk2_gp");
        game.runFor(1s);
        EXPECT_EQ(walker().foot(), start);
    }
}

TEST_F(Quest, HasResultsWithoutABoardOrAnythingToShare) {
    game.gotoScene("_cls.ZTrk2_govr");
    game.runFor(1s);
    game.screenshot("quest-results");
    EXPECT_TRUE(game.showsText("Score: 0"));
    EXPECT_FALSE(game.shows(ThemeButton::share));
    EXPECT_FALSE(game.printed(".mp3")) << "a sound is missing";

    game.tapButton(ThemeButton::retry);
    game.awaitScene("_cls.ZTrk2_gp");
}

}  // namespace
}  // namespace tufflo::test

/*
 * Plays the fencing prototype by strokes of a finger and checks its two outcomes, a strike and the
 * enemy's arrival. A stroke drags the sword through a joint that exists only during a touch. The
 * sounds played serve as the record of events: ugh5 marks the arrival, which fails the game. One
 * test follows the way on from there to the results, a new game and the empty board.
 */
#include <gtest/gtest.h>

#include "frames/theme.h"
#include "games/prototypes/swipe/fencer.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

using prototypes::swipe::Fencer;

class Swipe : public testing::Test {
protected:
    void play() {
        game.tapButton(ThemeButton::play);
        game.awaitScene("_cls.ZFlk_gp");
    }
    // Looked up anew at each call, since a new game brings a new fencer. It throws if none is
    // visible.
    Fencer& fencer() { return *game.visible<Fencer>().at(0); }
    Node& sword() { return *fencer().sword().node(); }

    /// Keeps a finger moving one way.
    void stroke(Vec2 way, int frames) {
        Vec2 finger = game.screen().centre();
        game.press(finger);
        for (; frames > 0; --frames) {
            // Moves before each step, so the stroke covers way times frames: {5, 0} over 7 frames
            // goes 35 to the right.
            game.moveTo(finger += way);
            game.step();
        }
        game.lift(finger);
    }

    // The fixed seed makes chance fall the same way in each run.
    Driver game{{.APP_MODE = "ZFlk", .APP_PLUS = 1}, {.seed = 3}};
};

TEST_F(Swipe, SwingsTheSwordAboutTheHandTheWayTheFingerMoves) {
    play();
    EXPECT_TRUE(game.printed("playerAnchorJoint.length       == 35"));
    const Vec2 hilt = sword().toScreen({0, 50});

    // Without a touch that began there is no joint to move.
    fencer().dragSword({Touch::Phase::moved, {300, 0}});
    game.step(10);
    EXPECT_NEAR(sword().rotation, 0, 0.1);

    stroke({5, 0}, 7);
    game.screenshot("swipe-slash");
    EXPECT_GT(sword().rotation, 10);
    // The blade has turned by more than 10 degrees while this point at the hand has moved by less
    // than 10, so the sword swings and is not carried along.
    EXPECT_LT((sword().toScreen({0, 50}) - hilt).length(), 10);
    // Goes 225 to the left after 35 to the right, enough to bring the sword past upright to the
    // other side.
    stroke({-5, 0}, 45);
    EXPECT_LT(sword().rotation, -20);
}

TEST_F(Swipe, CountsAStrikeAndThenNothingMoreHappens) {
    play();
    game.runFor(2800ms);
    game.screenshot("swipe-play");
    stroke({-5, 0}, 70);
    EXPECT_TRUE(game.showsText("1"));

    // Elsewhere the enemy arrives within 6 seconds, so 25 leave ample time to show that a strike
    // prevents it and that no second strike is counted.
    game.runFor(25s);
    EXPECT_EQ(game.sceneName(), "_cls.ZFlk_gp");
    // Either sound may accompany the strike, but there must be one in total.
    EXPECT_EQ(game.sounds().count("sword") + game.sounds().count("ugh"), 1);
    EXPECT_EQ(game.sounds().count("ugh5"), 0);
}

TEST_F(Swipe, TheFieldVanishesAsTheEnemyArrivesAndDoesNotFadeWithTheScene) {
    play();
    const Vec2 figure = fencer().body().node()->toScreen();
    const Vec2 corner = game.screen().visible().grown(-4).topLeft();
    // If the figure had the colour of the background from the start, the comparisons below would
    // prove nothing.
    ASSERT_NE(game.colorAt(figure), game.colorAt(corner));
    ASSERT_TRUE(game.runUntil([&] { return game.sounds().count("ugh5") == 1; }, 6s));

    // A moment later the field is gone, and the scene that fades out held none of it.
    game.step();
    EXPECT_TRUE(game.visible<Fencer>().empty());
    EXPECT_EQ(game.colorAt(figure), game.colorAt(corner));
    game.runFor(300ms);
    game.screenshot("swipe-enemy-arrives");
    // Repeated during the fade, when a picture of the old scene would still show the figure if it
    // held one.
    EXPECT_EQ(game.colorAt(figure), game.colorAt(corner));
}

TEST_F(Swipe, FailsWhenTheEnemyArrivesAndLeavesTheBoardEmpty) {
    game.screenshot("swipe-menu");
    play();
    game.press(game.screen().centre());  // its joint is still there when the field goes
    game.awaitScene("_cls.ZFlk_govr", 6s);
    game.lift(game.screen().centre());
    game.screenshot("swipe-results");
    EXPECT_EQ(game.sounds().count("ugh5"), 1);
    const auto cry = std::ranges::find(game.sounds().played, "ugh5", &RecordingAudio::Played::name);
    EXPECT_FLOAT_EQ(cry->volume, 0.8f * game.kit().ggs.volsfx) << "the game's own effect volume";
    EXPECT_TRUE(game.showsText("Failed!"));
    EXPECT_TRUE(game.showsText("Best: 999"));

    game.tapButton(ThemeButton::retry);
    game.awaitScene("_cls.ZFlk_gp");
    EXPECT_TRUE(game.showsText("0"));

    game.gotoScene("_cls.ZFlk_menu");
    game.tapButton(ThemeButton::leaderboard);
    game.awaitScene("_cls.ZFlk_ldb");
    game.screenshot("swipe-board");
    // The failed game must not have left a score behind.
    EXPECT_TRUE(game.showsText("There are no saved highscores yet!"));
    game.tapButton(ThemeButton::back);
    game.awaitScene("_cls.ZFlk_menu");
    EXPECT_FALSE(game.printed(".mp3")) << "a sound is missing";
}

}  // namespace
}  // namespace tufflo::test

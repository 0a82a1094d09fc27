/*
 * Plays whole games of each mode and checks score, clock, sounds, scenes and the wall of tiles.
 * Nearly all of it depends on exact frames: the first tap arms the clock, the next step starts it,
 * and the step after that is the first to move it. A tap counts at once, but the counter is drawn
 * only when the clock moves. Tests therefore mix climb() with no frames, which piles up taps, and
 * step(), which lets the clock and the scroll catch up. ClimbOnEveryScreen repeats its tests for
 * each screen shape.
 */
#include <gtest/gtest.h>

#include "frames/climb.h"
#include "frames/theme.h"
#include "games/climb/climber.h"

namespace tufflo::test {
namespace {

using namespace climb;

// Compared before and after a game, this shows whether play adds nodes to the scene or makes do
// with those it had at the start.
int nodeCount(Climber& game) {
    int count = 0;
    game.engine().scenes.current()->forEachDescendant([&](Node&) { ++count; });
    return count;
}

// Unites the bounds of the visible tiles and cuts the result to the screen, as tiles may hang over
// its edges.
bool wallFillsScreen(Climber& game) {
    Rect wall;
    for (const ClimbTile* tile : game.visible<ClimbTile>()) wall = wall.united(tile->screenBounds());
    return wall.intersected(game.screen().visible()) == game.screen().visible();
}

class ClimbOnEveryScreen : public testing::TestWithParam<Shape> {};
INSTANTIATE_TEST_SUITE_P(Shapes, ClimbOnEveryScreen, testing::Values(kShortPhone, kTallPhone, kTablet),
                         [](const auto& shape) {
                             // Gives names such as 320x480. GoogleTest allows only letters, digits
                             // and underscores here, and each name must be unique.
                             return fmt::format("{}x{}", shape.param.width, shape.param.height);
                         });

TEST_P(ClimbOnEveryScreen, ClassicFinishesOnTheThirtiethTapAndNeverBuildsANode) {
    Climber game({.shape = GetParam()});
    game.start(kClassic);
    const int nodes = nodeCount(game);

    game.climb(29);
    EXPECT_FALSE(game.finalScore());
    game.climb(1);

    // The clock started a frame after the first tap, and 29 taps of 6 frames followed. It moves once more
    // as it confirms the finish.
    EXPECT_EQ(game.finalScore(), 2.88);
    EXPECT_EQ(game.clock(), "2.90");
    EXPECT_EQ(nodeCount(game), nodes);
    EXPECT_GE(game.tilesInSight(TileKind::yellow), kLanes);
    game.awaitResults();
    EXPECT_TRUE(game.showsText("2.88"));
}

TEST_P(ClimbOnEveryScreen, TheWallHasNoGapWhileItScrollsOrTheClimberFalls) {
    Climber game({.shape = GetParam()});
    game.start(kArcade);
    for (int frame = 0; frame < 120; ++frame) {
        // Taps on every sixth frame but leaves the stepping to the loop, so that the wall is
        // checked after each single frame.
        if (frame % 6 == 0) game.climb(1, 0);
        game.step();
        ASSERT_TRUE(wallFillsScreen(game)) << frame;
    }
    game.tapWrongLane();
    // The last frame before the results replace the scene, which happens on the ninetieth step
    // after the wrong tap.
    game.step(89);
    EXPECT_TRUE(wallFillsScreen(game));
}

TEST_P(ClimbOnEveryScreen, TapsThatOutrunTheScrollNeverComeRoundToASpentRow) {
    Climber game({.shape = GetParam()});
    game.start(kArcade);

    // No frame passes, so the wall cannot scroll between taps, and still a fresh row must be ready
    // each time. A spent row coming round would end the game or leave nextTile() without a tile.
    game.climb(40, 0);
    EXPECT_FALSE(game.finalScore());
    EXPECT_TRUE(wallFillsScreen(game));
    game.step(2);  // the clock starts, and then shows the count
    EXPECT_TRUE(game.showsText("40"));

    game.runFor(1s);
    game.tapWrongLane();
    EXPECT_EQ(game.finalScore(), 40);
}

TEST_P(ClimbOnEveryScreen, OnlyTheFinishEndsAClassicGameThatOutrunsTheScroll) {
    Climber game({.shape = GetParam()});
    game.start(kClassic);

    game.climb(29, 0);
    EXPECT_FALSE(game.finalScore());
    EXPECT_TRUE(wallFillsScreen(game));
    game.climb(1, 0);
    EXPECT_EQ(game.finalScore(), 0);  // no frame has passed since the first tap
    game.awaitResults();
    EXPECT_TRUE(game.showsText("New Record!!"));
}

TEST_P(ClimbOnEveryScreen, AWrongTapBreaksTheTileAndEndsEveryMode) {
    for (const Mode& mode : kModes) {
        SCOPED_TRACE(mode.name);
        Climber game({.shape = GetParam()});
        game.start(mode);
        game.climb(3, 2);
        EXPECT_EQ(game.sounds().count("sfx_jump"), 3);

        game.tapWrongLane();
        EXPECT_EQ(game.sounds().count("sfx_break1"), 1);
        EXPECT_EQ(game.sounds().count("sfx_fall"), 1);
        const auto& broken = game.find(ClimbFrame::brokenTile(1));
        const Vec2 brokenAt = broken.toScreen();
        EXPECT_EQ(game.find(ClimbFrame::fallen(1)).toScreen(), Vec2(brokenAt.x, game.screen().DDH / 2 + 120));
        // A mode with a goal gives no score unless the goal is reached; the others keep the three
        // tiles climbed.
        EXPECT_EQ(game.finalScore(), mode.goal ? std::nullopt : std::optional(3.0));

        // The scroll that was owed is dropped, and further taps do nothing.
        game.climb(1, 10);
        // The wall now goes up by one point a frame. A scroll still owed would have carried the
        // tile down instead.
        EXPECT_FLOAT_EQ(broken.toScreen().y, brokenAt.y - 10);
        EXPECT_TRUE(game.showsText("3"));

        // With the 10 frames above this makes 89 since the wrong tap; the results come on the
        // next.
        game.step(79);
        EXPECT_EQ(game.sceneName(), game.kit().settings.scngp);
        game.step();
        EXPECT_EQ(game.sceneName(), game.kit().settings.scngov);
    }
}

TEST_P(ClimbOnEveryScreen, TheClockEndsEveryModeThatCountsDown) {
    const struct {
        const Mode& mode;
        int tiles;
        Millis lasts;  ///< from the first tap
    } cases[] = {
        {kArcade, 5, 10s}, {kZen, 1, 496ms},  {kZen, 50, 49 * 100ms + 300ms},
        {kRelay, 24, 5s},  {kRelay, 25, 10s}, {kRelay, 51, 15s},
    };
    for (const auto& [mode, tiles, lasts] : cases) {
        SCOPED_TRACE(fmt::format("{} with {} tiles", mode.name, tiles));
        Climber game({.shape = GetParam()});
        game.start(mode);
        // The clock must not run before the first tap, however long the player waits.
        game.runFor(2s);
        EXPECT_EQ(game.clock(), std::to_string(mode.startClock));

        const Millis began = game.stage().now();
        game.climb(tiles);
        ASSERT_TRUE(game.runUntil([&] { return game.finalScore().has_value(); }));

        // Counted in frames. The margin covers the frame by which the clock starts late and the
        // rounding up to a whole frame at the end.
        EXPECT_NEAR((game.stage().now() - began) / kFrameTime, lasts / kFrameTime, 1.5);
        EXPECT_EQ(game.finalScore(), tiles);
        EXPECT_EQ(game.clock(), "0.00");
        EXPECT_EQ(game.showsText("Time Up!"), mode.name == "Arcade");
        EXPECT_EQ(game.sounds().count("sfx_ring"), 1);
        game.awaitResults();
    }
}

TEST(ClimbPlay, AWrongFirstTapIsConfirmedByTheClocksFirstStep) {
    // The clocks differ by mode because Classic counts up from 0 and the others count down: 10 - 1
    // / 60 shows as 9.98.
    const struct {
        const Mode& mode;
        std::string clock;  ///< a sixtieth of a second on
    } cases[] = {{kClassic, "0.01"}, {kArcade, "9.98"}, {kZen, "0.98"}, {kRelay, "4.98"}};
    for (const auto& [mode, clock] : cases) {
        SCOPED_TRACE(mode.name);
        Climber game;
        game.start(mode);
        game.tapWrongLane();
        const Image& fallen = game.find(ClimbFrame::fallen(1));
        const float fellTo = fallen.toScreen().y;

        game.step();  // the clock starts
        EXPECT_EQ(game.clock(), std::to_string(mode.startClock));
        EXPECT_EQ(fallen.toScreen().y, fellTo);
        game.step();  // it moves, and the end is confirmed
        EXPECT_EQ(game.clock(), clock);
        EXPECT_EQ(fallen.toScreen().y, fellTo + 2);
        game.screenshot(fmt::format("climb-wrong-first-tap-{}", mode.name));

        // The ninetieth step since the tap, and the scene still stands. The results come one step
        // later than after a wrong tap in a running game, because the first step only started the
        // clock.
        game.step(88);
        EXPECT_EQ(game.clock(), clock);
        EXPECT_EQ(game.finalScore(), mode.goal ? std::nullopt : std::optional(0.0));
        EXPECT_EQ(game.sounds().count("sfx_ring"), 0);
        EXPECT_EQ(game.sceneName(), game.kit().settings.scngp);
        game.step();
        EXPECT_EQ(game.sceneName(), game.kit().settings.scngov);
    }
}

TEST(ClimbPlay, ZenLeavesNoTimeAfter125Tiles) {
    Climber game;
    game.start(kZen);
    // These two frames start the clock and get it moving before the other taps pile up.
    game.climb(2, 1);
    game.climb(123, 0);
    // At 4 ms a tile, 125 tiles use up the whole 500 ms, so a single step ends the game.
    game.step();
    EXPECT_EQ(game.finalScore(), 125);
}

TEST(ClimbPlay, RelayAnnouncesItsBonus) {
    Climber game;
    game.start(kRelay);
    game.climb(24);
    EXPECT_FALSE(game.showsText("Bonus Time"));

    // The 25th tile earns the bonus. After 27 frames the notice stands in the middle of the
    // screen, and half a second later it is gone.
    game.climb(1, 27);
    ASSERT_TRUE(game.showsText("Bonus Time"));
    EXPECT_EQ(game.findText("Bonus Time")->toScreen().x, game.screen().DCX);
    game.runFor(500ms);
    EXPECT_FALSE(game.showsText("Bonus Time"));
}

TEST(ClimbPlay, ATapShowsBeforeAnotherFrameIsStepped) {
    Climber game;
    game.start(kClassic);
    ClimbTile& tile = game.nextTile();
    game.press(tile.toScreen());

    // The climber has jumped already, so the next tile is one row higher, while the wall itself
    // has yet to move. The step then scrolls it by 15.
    EXPECT_EQ(game.nextTile().toScreen().y, tile.toScreen().y - kTileSize);
    const float before = tile.toScreen().y;
    game.step();
    EXPECT_EQ(tile.toScreen().y, before + 15);
}

TEST(ClimbPlay, TheCounterIsShownByTheClocksStep) {
    Climber game;
    game.start(kArcade);
    game.press(game.nextTile().toScreen());
    EXPECT_TRUE(game.showsText("0"));
    game.step();  // the clock starts
    EXPECT_TRUE(game.showsText("0"));
    game.step();  // and moves
    EXPECT_TRUE(game.showsText("1"));
    EXPECT_EQ(game.clock(), "9.98");

    game.press(game.nextTile().toScreen());
    EXPECT_TRUE(game.showsText("1"));
    // One step is enough now that the clock is running; the first tap needed two.
    game.step();
    EXPECT_TRUE(game.showsText("2"));
}

TEST(ClimbPlay, TheSideColumnsJudgeTheOuterLanes) {
    Climber game({.shape = kTablet});
    game.start(kArcade);
    for (int tile = 0; tile < 20; ++tile) {
        const float x = game.nextTile().toScreen().x;
        // The tablet is 360 wide against the phones' 320, which leaves 20 at each side of the
        // lanes. Touches at -15 and 335 fall there and must count for the outer lane beside them.
        game.touchAt(x < 80 ? -15 : x > 240 ? 335 : x);
        game.step(6);
    }
    EXPECT_TRUE(game.showsText("20"));
}

TEST(ClimbPlay, TheIntroKeepsTouchesFromTheWall) {
    Climber game;
    game.choose(kZen);
    EXPECT_TRUE(game.showsText("Climb to next tile in a short moment"));
    // On an open wall this would end the game. The 3 s that follow are longer than Zen's clock, so
    // a game begun by the touch would have a score by then.
    game.tapWrongLane();
    game.runFor(3s);
    EXPECT_FALSE(game.finalScore());
    EXPECT_FALSE(game.kit().settings.playing);
}

TEST(ClimbPlay, APauseHoldsTheClockAndRestartKeepsTheMode) {
    Climber game;
    game.start(kArcade);
    game.climb(2);
    game.tapButton(ThemeButton::pause);
    const std::string held = game.clock();

    game.runFor(2s);
    game.tapButton(ThemeButton::resume);
    game.runFor(3s);
    game.tapWrongLane();
    // Three seconds after the resume the clock still stands and the wrong tap has not counted. Two
    // seconds later it is running again.
    EXPECT_EQ(game.clock(), held);
    game.runFor(2s);
    // Compared as text, which works because both times have one digit before the point.
    EXPECT_LT(game.clock(), held);
    EXPECT_FALSE(game.finalScore());

    game.tapButton(ThemeButton::pause);
    game.runFor(1s);
    game.tapButton(ThemeButton::restart);
    game.awaitScene();
    EXPECT_TRUE(game.showsText("Arcade"));
    EXPECT_EQ(game.clock(), "10");
}

TEST(ClimbPlay, APauseDuringTheEndingDoesNotFreezeTheNextGame) {
    Climber game;
    game.start(kArcade);
    game.tapWrongLane();
    // Pauses between the wrong tap and the results. If that pause outlived the scene, the next
    // game's clock would never leave 10.
    game.tapButton(ThemeButton::pause);
    game.awaitResults();

    game.tapButton(ThemeButton::retry);
    game.tapButton(ThemeButton::play);
    // The first frame starts the clock and the other 60 take exactly one second off it.
    game.climb(1, 61);
    EXPECT_EQ(game.clock(), "9.00");
}

}  // namespace
}  // namespace tufflo::test

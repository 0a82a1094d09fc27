/*
 * Walks the climber through its menu, games, results and leaderboard in three screen shapes,
 * taking a screenshot at each stop. Most stops also go through expectTidy, which measures the
 * layout; the others leave just a picture. The first test varies the edition, the second the
 * climber and tile styles, and both build a new game for each combination so that no record or
 * choice carries over.
 */
#include <gtest/gtest.h>

#include "frames/climb.h"
#include "frames/theme.h"
#include "games/climb/climber.h"
#include "kit/sheet_button.h"

namespace tufflo::test {
namespace {

using namespace climb;

/// Every button and text lies on the screen, and no two buttons overlap.
void expectTidy(Climber& game, const std::string& name) {
    SCOPED_TRACE(name);
    // Taken before the checks, so a layout that fails them still leaves its picture.
    game.screenshot(name);
    const Rect screen = game.screen().visible();
    std::vector<Rect> taken;
    for (const SheetButton* button : game.visible<SheetButton>()) {
        // Shrinking each rectangle by 2 lets neighbours touch, or overlap by a hair, without
        // failing.
        const Rect place = button->screenBounds().grown(-2);
        EXPECT_EQ(place.intersected(screen), place) << place.left << ", " << place.top;
        // Comparing with the buttons already placed meets each pair once.
        for (const Rect& other : taken)
            EXPECT_FALSE(place.overlaps(other)) << place.left << ", " << place.top;
        taken.push_back(place);
    }
    for (const Text* text : game.visible<Text>()) {
        // A fully transparent text still counts as visible here, but cannot be seen, so its place
        // does not matter.
        if (text->alpha == 0) continue;
        const Rect place = text->screenBounds().grown(-2);
        EXPECT_EQ(place.intersected(screen), place) << text->text();
    }
}

/// Steps each selector of the menu on to this choice.
void dress(Climber& game, int choice) {
    // Needs a new game, where each selector stands at 1. For choice 3 it taps 1 and then 2, which
    // leaves 3 on show; for choice 1 it taps nothing.
    for (int now = 1; now < choice; ++now) {
        game.tapButton(ClimbFrame::portrait(now));
        game.tapButton(ClimbFrame::tapTiles(now).first);
        game.tapButton(ClimbFrame::avoidTiles(now).first);
    }
}

std::string shapeName(const Shape& shape) {
    return fmt::format("{}x{}", shape.width, shape.height);
}

TEST(ClimbScreens, FitEveryShapeInBothEditions) {
    for (const Shape shape : {kShortPhone, kTallPhone, kTablet}) {
        for (const bool paid : {false, true}) {
            Climber game({.shape = shape, .paid = paid});
            const std::string prefix = fmt::format("climb-{}-{}-", shapeName(shape), paid ? "plus" : "free");
            game.runFor(6s);  // for the opening promotion to fade
            expectTidy(game, prefix + "menu");

            game.choose(kRelay);
            expectTidy(game, prefix + "intro");
            game.tapButton(ThemeButton::play);
            game.climb(2, 10);
            game.tapButton(ThemeButton::pause);
            game.runFor(1s);
            game.screenshot(prefix + "paused");
            game.tapButton(ThemeButton::resume);
            game.runFor(4s);
            // With the 2 tiles from before the pause, these 22 and the slower one below make 25 in
            // the same game.
            game.climb(22, 10);
            game.climb(1, 24);
            game.screenshot(prefix + "relay-bonus");
            game.tapWrongLane();
            game.awaitResults();
            expectTidy(game, prefix + "relay-results");

            game.returnToMenu();
            game.start(kClassic);
            // Thirty tiles at 12 frames a tap take under 6 seconds, which beats the starting best
            // of 10 and so brings up the record layout.
            game.climb(30, 12);
            game.step(30);
            game.screenshot(prefix + "classic-finish");
            game.awaitResults();
            game.step(60);
            expectTidy(game, prefix + "classic-record");

            game.returnToMenu();
            game.runFor(6s);
            game.tapButton(ThemeButton::leaderboard);
            game.awaitScene();
            expectTidy(game, prefix + "board");
        }
    }
}

TEST(ClimbScreens, EveryClimberAndTileStyleInEveryShape) {
    for (const Shape shape : {kShortPhone, kTallPhone, kTablet}) {
        for (int choice = 1; choice <= ClimbFrame::kChoices; ++choice) {
            Climber game({.shape = shape});
            const std::string prefix = fmt::format("climb-{}-style{}-", shapeName(shape), choice);
            dress(game, choice);
            game.screenshot(prefix + "menu");

            game.start(kArcade);
            game.climb(6, 4);
            game.step(2);
            game.screenshot(prefix + "climbing");
            game.runFor(500ms);
            game.tapWrongLane();
            game.step(45);
            expectTidy(game, prefix + "fallen");
            game.awaitResults();
            game.step(60);
            game.screenshot(prefix + "arcade-record");

            game.returnToMenu();
            game.start(kClassic);
            game.climb(12, 3);
            game.tapWrongLane();
            game.awaitResults();
            expectTidy(game, prefix + "classic-failed");

            game.returnToMenu();
            game.start(kArcade);
            // After three tiles the tapping stops, and the game is left to run out of time by
            // itself.
            game.climb(3);
            // A game that does not time out ends the whole test here, since the picture would show
            // the wrong scene.
            ASSERT_TRUE(game.runUntil([&] { return game.showsText("Time Up!"); }));
            game.screenshot(prefix + "time-up");
        }
    }
}

}  // namespace
}  // namespace tufflo::test

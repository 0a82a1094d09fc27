/*
 * Checks that a screen at rest is not drawn again, and that skipping frames leaves no stale
 * pixels. Both tests drive one game from screen to screen, so the order of visits matters: typing
 * a name, for instance, needs the title.
 */
#include <gmock/gmock.h>

#include "frames/theme.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

void openGame(Driver& game) {
    game.gotoScene(game.kit().settings.scngp);
    game.tapButton(ThemeButton::play);  // the tutorial card's
    game.runFor(1s);
}

void pause(Driver& game) {
    game.tapButton(ThemeButton::pause);
    game.runFor(1s);
}

TEST(StillScreens, AreDrawnOnceTheyHaveSettled) {
    Driver game({.APP_MODE = "TRsc"});
    const std::pair<const char*, std::function<void()>> screens[]{
        {"the title, once the promotion has gone", [] {}},
        {"the board", [&] { game.tapButton(ThemeButton::leaderboard); }},
        {"the pause panel",
         [&] {
             openGame(game);
             pause(game);
         }},
    };
    game.drawnIn(10s);
    for (const auto& [name, open] : screens) {
        open();
        // The count from these three seconds is dropped, because the screen may still be moving
        // in. Only the five seconds after the screenshot must draw nothing.
        game.drawnIn(3s);
        game.screenshot(fmt::format("still-{}", name));
        EXPECT_EQ(game.drawnIn(5s), 0) << name;
    }
}

TEST(StillScreens, LookAfterSkippedFramesAsTheyWouldDrawnAfresh) {
    Driver game({.APP_MODE = "TRsc"});
    const auto lookAfter = [&](const char* name, Millis time) {
        game.drawnIn(time);
        const std::vector<std::uint32_t> kept = game.screenPixels();
        // Without this, the second reading could return the same kept picture and the comparison
        // would prove nothing.
        game.stage().forgetScreen();
        EXPECT_EQ(kept, game.screenPixels()) << name;
    };
    lookAfter("the opening promotion", 10s);
    game.tapText("Your Name");
    game.pressKey("backspace", 9);
    game.type("Baa");
    lookAfter("typing a name", 1s);
    game.tapButton(ThemeButton::leaderboard);
    lookAfter("a cross-fade", 500ms);
    // The look came in the middle of the fade, which has to end before the next scene is asked
    // for.
    game.awaitScene();
    openGame(game);
    lookAfter("a moving game", 3s);
    pause(game);
    game.tapButton(ThemeButton::resume);
    lookAfter("the countdown", 1500ms);
}

}  // namespace
}  // namespace tufflo::test

/*
 * Opens the panels one after another in the menu and in a running game, and checks that each lies
 * on the screen, clear of the pause board, with its buttons in full view. Each build runs the
 * whole walk once and leaves a screenshot of every panel it opens.
 */
#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "frames/theme.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

// One app build and screen to walk through.
struct Build {
    const char* mode;
    int edition;
    float longSide;  ///< of a screen whose short side is 320
};

/// Every panel over the real scenes, in both orientations and both themes.
class Panels : public testing::TestWithParam<Build> {
protected:
    /// Taps the button, and holds what it opens against the screen.
    void open(const SheetFrame& button, const char* panel) {
        game.tapButton(button);
        // Waits for the panel to come to rest before it is measured.
        game.runFor(600ms);
        const auto [mode, edition, longSide] = GetParam();
        game.screenshot(fmt::format("panels-{}-{}-{}-{}", mode, edition, longSide, panel));

        // Frames have a clear margin, by which they may overlap.
        const Rect frame = game.find(ThemeFrame::panel).screenBounds().grown(-4);
        const Rect screen = game.screen().visible();
        EXPECT_EQ(frame.intersected(screen), frame) << panel;
        if (game.shows(ThemeFrame::sideMenu)) {
            const Rect board = game.find(ThemeFrame::sideMenu).screenBounds().grown(-4);
            // The board may stand to the left of the panel or above it; either keeps them apart.
            EXPECT_TRUE(board.right <= frame.left || board.bottom <= frame.top) << panel;
        }
        // Covers every button in sight, not just those of the panel.
        for (const Button* each : game.visible<Button>()) {
            const Rect face = each->screenBounds().grown(-2);
            EXPECT_EQ(face.intersected(screen), face) << panel;
        }
    }

    Driver game{{.APP_MODE = GetParam().mode, .APP_PLUS = GetParam().edition, .ADS_ON = false},
                {.screenShape = {GetParam().longSide, 320}}};
};

TEST_P(Panels, AreWhollyOnTheScreenAndClearOfTheSideMenu) {
    open(ThemeButton::credits, "credits");
    open(ThemeButton::settings, "menu-settings");

    game.gotoScene(game.kit().settings.scngp);
    // Some games open with something that has to be played away first.
    if (game.shows(ThemeButton::play)) game.tapButton(ThemeButton::play);
    game.runFor(500ms);
    // Without a pause button yet, the game is given a swipe to get it going.
    if (!game.shows(ThemeButton::pause)) game.swipe({60, 0});
    ASSERT_TRUE(game.runUntil([&] { return game.shows(ThemeButton::pause); }));
    open(ThemeButton::pause, "promotion");
    open(ThemeButton::settings, "settings");
    // The climb family is left out of the help check.
    if (game.kit().switches.family() != kClimbFamily) open(ThemeButton::help, "help");
}

// The screens run from about 4:3 (427) through 3:2 (480) to about 16:9 (568).
INSTANTIATE_TEST_SUITE_P(Builds, Panels,
                         testing::Values(Build{"TRsc", 0, 480}, Build{"TRsc", 1, 568}, Build{"ZScl", 0, 480},
                                         Build{"ZScl", 1, 568}, Build{"ZG", 0, 427}, Build{"ZG", 1, 480}));

}  // namespace
}  // namespace tufflo::test

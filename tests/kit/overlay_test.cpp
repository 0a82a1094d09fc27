/*
 * Plays the overlay as a user would: pausing, resuming, finishing levels, opening panels, moving
 * the volume sliders and reading the tutorial, mostly over a blank game that counts how often its
 * scene is built. Tests tap buttons or raise request flags in the settings, then let time run,
 * since the overlay serves such requests by polling. The outcome is read from the settings flags,
 * the pictures shown and the sounds played. Layout is checked by comparing screen rectangles,
 * shrunk by the clear margin of the pictures.
 */
#include <gmock/gmock.h>

#include "engine/widgets/slider.h"
#include "frames/common.h"
#include "frames/theme.h"
#include "support/blank_game.h"

namespace tufflo::test {
namespace {

// Leaves 200 ms after the tap, time for the request to be served and the board to come in.
void pause(Driver& game) {
    game.tapButton(ThemeButton::pause);
    game.runFor(200ms);
}

TEST(Overlay, APauseEndsAfterACountdownOfFourSeconds) {
    BlankGame game;
    pause(game);
    EXPECT_TRUE(game.settings().pausing);
    EXPECT_TRUE(game.settings().adsshow);
    EXPECT_FALSE(game.shows(ThemeButton::pause));

    game.tapButton(ThemeButton::resume);
    // Half a second in, the checks fall in the middle of each count: at 0.5, 1.5, 2.5 and 3.5
    // seconds.
    game.runFor(500ms);
    game.screenshot("overlay-countdown");
    for (const char* count : {"3", "2", "1", "GO!"}) {
        EXPECT_TRUE(game.showsText(count)) << count;
        EXPECT_TRUE(game.settings().pausing);
        // Suspending during the countdown must neither restart it nor hold it up.
        game.send(SystemEvent::suspend);
        game.runFor(1s);
    }
    EXPECT_FALSE(game.settings().pausing);
    EXPECT_TRUE(game.settings().resuming);
    EXPECT_TRUE(game.shows(ThemeButton::pause));
    EXPECT_EQ(game.sounds().count("sfx_countdown"), 4);
}

TEST(Overlay, ACountdownEndsWithItsScene) {
    BlankGame game;
    pause(game);
    game.tapButton(ThemeButton::resume);
    game.gotoScene(game.sceneName());
    // Longer than the four seconds of the countdown; had it run on into the new scene, resuming
    // would be set by now.
    game.runFor(5s);
    EXPECT_FALSE(game.settings().resuming);
}

TEST(Overlay, TheButtonThePauseAndTheSlideEachClick) {
    BlankGame game;
    // Clears the record of sounds first, so that only the clicks of this step and the 200 ms after
    // it are counted.
    const auto clicksOf = [&](auto step) {
        game.sounds().played.clear();
        step();
        game.runFor(200ms);
        return game.sounds().count("sfx_click");
    };
    EXPECT_EQ(clicksOf([&] { game.tapButton(ThemeButton::pause); }), 3);
    EXPECT_EQ(clicksOf([&] { game.tapButton(ThemeButton::resume); }), 2);
    // Lets the countdown finish, or the next request would fall into the old pause.
    game.runFor(4s);
    // Raised by flag, without a button, the pause gives one click fewer than the tap above.
    EXPECT_EQ(clicksOf([&] { game.settings().doShowPause = true; }), 2);
}

TEST(Overlay, ServesOneRequestAPollPauseFirst) {
    BlankGame game;
    game.settings().doShowFail = true;
    // Asks for a pause while the fail request is still waiting, so both are open at the next poll.
    game.send(SystemEvent::suspend);
    ASSERT_TRUE(game.runUntil([&] { return game.settings().pausing; }, 70ms));
    EXPECT_TRUE(game.settings().doShowFail);
    // The second poll uses up the fail request.
    game.runFor(70ms);
    EXPECT_FALSE(game.settings().doShowFail);
    EXPECT_FALSE(game.shows(ThemeButton::next));
}

TEST(Overlay, RestartAndMenuBothEndThePause) {
    BlankGame game;
    pause(game);
    game.tapButton(ThemeButton::restart);
    game.awaitScene();
    // The first build counts as 1, so 2 means the restart rebuilt the scene once.
    EXPECT_EQ(game.timesBuilt, 2);
    EXPECT_FALSE(game.settings().pausing);

    pause(game);
    game.tapButton(ThemeButton::menu);
    game.awaitScene(game.settings().scnmnu);
    EXPECT_FALSE(game.settings().pausing);
}

TEST(Overlay, TheDebugButtonClearsTheLevelAndNextRebuildsIt) {
    BlankGame game({.DEBUG_ON = true, .debug = {DEBUG_ClearFail, DEBUG_ShowFPS}});
    // The first of the debug pictures asks for a cleared level, the second for a failed one.
    game.tap(*game.imagesOf(ThemeButton::debugResult).front());
    game.runFor(100ms);
    EXPECT_TRUE(game.showsText("60"));
    game.tapButton(ThemeButton::next);
    game.awaitScene();
    EXPECT_EQ(game.timesBuilt, 2);
    // The rebuilt scene must start as unfinished, or it would count as cleared before it is
    // played.
    EXPECT_FALSE(game.settings().lvdone);
}

TEST(Overlay, ARestartBeforeAnyGameRebuildsTheSceneItCameFrom) {
    BlankGame game({.DEBUG_ON = true, .debug = {DEBUG_ClearFail}});
    // Leaves no game on record for the restart to return to.
    game.settings().gpscene.clear();
    game.tap(*game.imagesOf(ThemeButton::debugResult).front());
    game.runFor(100ms);
    game.tapButton(ThemeButton::restart);
    game.awaitScene();
    EXPECT_EQ(game.timesBuilt, 2);
}

TEST(Overlay, ARestartInAMonkeyMenuRebuildsTheGameLastPlayedNotTheMenu) {
    // The climb game's results and the flap game's shop lie on the way back to the menu.
    for (const auto& [mode, between] : {std::pair{"ZScl", "_cls.ZScl_govr"}, {"ZG", "_cls.ZG_shop"}}) {
        SCOPED_TRACE(mode);
        Driver game({.APP_MODE = mode, .APP_PLUS = 1, .DEBUG_ON = true, .debug = {DEBUG_ClearFail}});
        const Settings& settings = game.kit().settings;
        // The list holds copies of the names, so they stay as they are while the scene changes
        // work on the settings. The game comes first and the menu last, which makes the game the
        // one last played when the restart is tapped.
        for (const std::string& scene : {settings.scngp, std::string(between), settings.scnmnu}) {
            game.gotoScene(scene);
        }
        game.tap(*game.imagesOf(ThemeButton::debugResult).front());
        game.runFor(100ms);
        game.tapButton(ThemeButton::restart);
        game.awaitScene(settings.scngp);
    }
}

// One app build and screen on which the pause board must fit.
struct Build {
    const char* mode;
    int edition;
    float longSide;  ///< of a screen whose short side is 320
};

class PauseMenu : public testing::TestWithParam<Build> {};

TEST_P(PauseMenu, HoldsItsButtonsApartOnTheBoard) {
    const auto [mode, edition, longSide] = GetParam();
    BlankGame game({.APP_MODE = mode, .APP_PLUS = edition}, {.screenShape = {longSide, 320}});
    // A text that is easy to find again, and that takes up room on the board like the buttons do.
    game.settings().txtpas = "128";
    pause(game);
    game.screenshot(fmt::format("overlay-pause-{}-{}-{}", mode, edition, longSide));

    // Pictures have a clear margin, by which they may overlap.
    const Rect board = game.find(ThemeFrame::sideMenu).screenBounds().intersected(game.screen().visible());
    // Shrinking each box by 3 lets two neighbours overlap by up to 6 before it counts as a clash.
    std::vector<Rect> taken{game.findText("128")->screenBounds().grown(-3)};
    for (const SheetFrame& button : {ThemeButton::restart, ThemeButton::resume, ThemeButton::menu,
                                     ThemeButton::help, ThemeButton::settings}) {
        // Not every build has all five buttons, so only those shown are measured.
        if (game.shows(button)) taken.push_back(game.find(button).screenBounds().grown(-3));
    }
    for (std::size_t each = 0; each < taken.size(); ++each) {
        // A box equals its intersection with the board only if it lies wholly inside.
        EXPECT_EQ(taken[each].intersected(board), taken[each]) << each;
        // Stopping short of itself compares each pair once, and no box with itself.
        for (std::size_t other = 0; other < each; ++other) {
            EXPECT_FALSE(taken[each].overlaps(taken[other])) << each << " on " << other;
        }
    }
}

// ZScl and ZG are tried in both editions on both screens, TRsc once in each edition.
INSTANTIATE_TEST_SUITE_P(Builds, PauseMenu,
                         testing::Values(Build{"TRsc", 0, 480}, Build{"TRsc", 1, 568}, Build{"ZScl", 0, 480},
                                         Build{"ZScl", 1, 480}, Build{"ZScl", 0, 568}, Build{"ZScl", 1, 568},
                                         Build{"ZG", 0, 480}, Build{"ZG", 1, 480}, Build{"ZG", 0, 568},
                                         Build{"ZG", 1, 568}));

TEST(Overlay, AFinishedLevelTakesTheBoardsOwnButtonsIntoARow) {
    for (const auto& [mode, cleared] : {std::pair{"TRsc", true}, std::pair{"ZScl", false}}) {
        SCOPED_TRACE(mode);
        BlankGame game({.APP_MODE = mode, .DEBUG_ON = true, .debug = {DEBUG_ClearFail}});
        const std::vector<Image*> requests = game.imagesOf(ThemeButton::debugResult);
        game.tap(*requests[cleared ? 0 : 1]);
        game.runFor(100ms);
        game.screenshot(cleared ? "overlay-clear" : "overlay-fail");
        const Rect frame = game.find(ThemeFrame::panel).screenBounds().grown(-4);
        // The debug pictures must stay clear of the panel, so that they can still be tapped.
        for (const Image* request : requests) EXPECT_FALSE(request->screenBounds().overlaps(frame));
        // A pause now brings the board without them.
        game.settings().doShowPause = true;
        game.runFor(200ms);

        // Exactly one of each: the panel has taken these buttons over, and the board that the
        // pause brings must not add a second set.
        ASSERT_EQ(game.imagesOf(ThemeButton::restart).size(), 1);
        ASSERT_EQ(game.imagesOf(ThemeButton::menu).size(), 1);
        const Vec2 restart = game.find(ThemeButton::restart).screenBounds().centre();
        const Vec2 menu = game.find(ThemeButton::menu).screenBounds().centre();
        EXPECT_LT(restart.x, menu.x);
        EXPECT_FLOAT_EQ(restart.y, menu.y);
        EXPECT_FALSE(game.find(ThemeFrame::sideMenu).screenBounds().contains(menu));
        // A failed level offers no next one, so its row ends with the menu button.
        EXPECT_EQ(game.shows(ThemeButton::next), cleared);
        if (cleared) {
            EXPECT_LT(menu.x, game.find(ThemeButton::next).screenBounds().centre().x);
        }
    }
}

TEST(Overlay, InAMenuOnePanelReplacesTheOtherAndShieldsTheScene) {
    Driver game({.ADS_ON = false});
    const Settings& settings = game.kit().settings;
    game.tapButton(ThemeButton::settings);
    // Tapped while the settings are open: the credits must take their place, not lie over them.
    game.tapButton(ThemeButton::credits);
    EXPECT_FALSE(settings.stnshow);
    EXPECT_TRUE(settings.crdshow);

    game.tapButton(ThemeButton::twitter);
    EXPECT_THAT(game.device().openedUrls, testing::ElementsAre(settings.lnk_tt));
    // This button belongs to the scene behind the panel, so the tap must not get through.
    game.tapButton(ThemeButton::leaderboard);
    EXPECT_FALSE(game.engine().scenes.changing());

    // A second tap on the same button closes the panel, and the leaderboard can be reached again.
    game.tapButton(ThemeButton::credits);
    game.tapButton(ThemeButton::leaderboard);
    EXPECT_TRUE(game.engine().scenes.changing());
}

TEST(Overlay, TheSlidersSetTheirOwnChannelsAndOutliveARestart) {
    Driver game({.ADS_ON = false});
    game.tapButton(ThemeButton::settings);
    const std::vector<Slider*> sliders = game.visible<Slider>();
    // Both sliders start at 75; the first one is for music, the second for effects.
    game.drag(sliders[0]->screenPointOf(75), sliders[0]->screenPointOf(20));
    game.drag(sliders[1]->screenPointOf(75), sliders[1]->screenPointOf(100));

    game.restart();
    // kMusicChannels is the last channel of the music and the one after it the first of the
    // effects, so these two checks sit on either side of the border. Slider values become volumes
    // by a hundredth: 20 is 0.2.
    EXPECT_FLOAT_EQ(game.engine().audio.volume(kMusicChannels), 0.2f);
    EXPECT_FLOAT_EQ(game.engine().audio.volume(kMusicChannels + 1), 1);
}

TEST(Overlay, TheSlidersSoundEachNotchOnce) {
    BlankGame game;
    Volumes& volumes = game.kit().overlay.volumes;
    for (const int value : {51, 52, 53, 52, 54}) volumes.slideMusic(value);
    for (int value = 0; value <= 100; ++value) volumes.slideEffects(value);
    // Five values, with 52 among them twice, make two sounds; the sweep of 101 values below makes
    // 20 clicks.
    EXPECT_EQ(game.sounds().count("sfx_bgmtest"), 2);
    EXPECT_EQ(game.sounds().count("sfx_click"), 20);
}

TEST(Overlay, MutingSilencesItsOwnChannelsAndKeepsTheVolume) {
    BlankGame game;
    game.settings().mscmute = true;
    // The flag alone changes nothing that is heard; this call applies it to the channels.
    game.kit().overlay.volumes.tglAudio();
    EXPECT_EQ(game.engine().audio.volume(kMusicChannel), 0);
    EXPECT_EQ(game.engine().audio.volume(kMusicChannels + 1), 0.75f);
    EXPECT_TRUE(game.kit().ggs.musicOFF);
    // The volume is kept apart from the muting, so it is there to come back to.
    EXPECT_EQ(game.kit().ggs.volbgm, 0.75f);

    game.settings().sfxmute = true;
    game.kit().overlay.volumes.tglAudio();
    // Moving the slider makes the music heard at its new value, while the effects stay silent.
    game.kit().overlay.volumes.slideMusic(40);
    EXPECT_EQ(game.engine().audio.volume(kMusicChannel), 0.4f);
    EXPECT_EQ(game.engine().audio.volume(kMusicChannels + 1), 0);
}

TEST(Overlay, TheTutorialTakesEveryTouchUntilPlay) {
    BlankGame game;
    game.kit().overlay.newLayer(game.view(), "Title", "1. Rule");
    game.settings().pausing = true;
    game.tapButton(ThemeButton::pause);
    // A pause would have set adsshow, so this shows that the tap ended at the tutorial.
    EXPECT_FALSE(game.settings().adsshow);

    game.tapButton(ThemeButton::play);
    EXPECT_FALSE(game.showsText("Title"));
    EXPECT_FALSE(game.settings().pausing);
    // Play goes straight to resuming, with no countdown in between.
    EXPECT_TRUE(game.settings().resuming);
}

}  // namespace
}  // namespace tufflo::test

/*
 * Walks through the screens around the games: title, mode picker, results and leaderboard, and the
 * start cue of the modes begun by a swipe. Most tests drive them by taps and keys and look at the
 * texts, images and sounds that come out. Results are reached without playing, by endGameWith,
 * which writes a score and goes to the last scene. Restarting the game shows what was really
 * saved, since values set only in memory are lost.
 */
#include <gmock/gmock.h>

#include "frames/park_interface.h"
#include "frames/theme.h"
#include "games/park/park.h"
#include "games/park/park_game.h"
#include "state/player_records.h"

namespace tufflo::test {
namespace {

using park::Park;

Park& parkOf(Driver& game) {
    // The cast is to a reference, so a game of another family throws instead of giving a null
    // pointer.
    return dynamic_cast<Park&>(game.app().family());
}

void endGameWith(Driver& game, double score, ScoreOrder order = ScoreOrder::large) {
    // Score and order have to be in place before the results scene is entered.
    parkOf(game).score = score;
    parkOf(game).scoreorder = order;
    game.kit().settings.tutmode = game.kit().settings.appname;
    game.gotoScene(game.kit().settings.scngov);
}

TEST(ParkTitle, TheNameTakesSixteenBytesAndIsStoredAtOnce) {
    Driver game({.ADS_ON = false});
    game.tapText("Your Name");
    game.pressKey("end");
    // The placeholder has nine characters, so this empties the field exactly.
    game.pressKey("backspace", 9);
    game.type("Fifteen letters");
    // The limit is in bytes: 15 are taken and this letter needs two in UTF-8, so it is refused
    // whole. Of the next two characters only the first still fits.
    game.type("é");
    EXPECT_TRUE(game.showsText("Fifteen letters"));
    game.type("!?");

    // The game gets no chance to save on its way out, so the name must have been stored while it
    // was typed.
    game.killAndRestart();
    EXPECT_TRUE(game.showsText("Fifteen letters!"));
    const Rect name = game.findText("Fifteen letters!")->screenBounds();
    EXPECT_LE(name.size().x, 180) << "it lies over the store tiles";
}

TEST(ParkTitle, OffersWhatTheEditionAndPlatformHave) {
    struct Case {
        BuildSwitches build;
        Platform platform;
        int storeTiles;
        bool best;
    };
    // The store tiles depend on both build and platform: the same build has two on an iPhone and
    // one on Android. The collection has none, and the paid edition also hides the best score.
    const Case cases[] = {
        {{.APP_MODE = "TRsc"}, Platform::iPhone, 2, true},
        {{.APP_MODE = "TRsc"}, Platform::android, 1, true},
        {{.APP_MODE = "TFLPrk"}, Platform::android, 0, true},
        {{.APP_MODE = "TJog", .APP_PLUS = 1}, Platform::iPhone, 0, false},
    };
    for (const Case& given : cases) {
        Driver game(given.build, {.platform = given.platform});
        EXPECT_EQ(game.imagesOf(ParkInterface::tileBacking).size(), given.storeTiles);
        EXPECT_EQ(game.showsText("Best: 0"), given.best);
    }
}

TEST(ParkTitle, ThePickedModeIsPlayedWithItsMusicAndStaysTheCurrentOne) {
    Driver game({.APP_MODE = "TFLPrk", .ADS_ON = false});
    const Settings& settings = game.kit().settings;
    game.tapButton(ThemeButton::play);
    game.tapButton(ParkInterface::modeTiles[1]);
    game.awaitScene(settings.scngp);
    EXPECT_TRUE(game.showsText("Tufflo Rescue"));
    game.tapButton(ThemeButton::play);
    game.step(3);
    game.gotoScene(settings.scnmnu);
    EXPECT_EQ(parkOf(game).gamemode, "TRsc");

    std::vector<std::string> music;
    for (const auto& sound : game.sounds().played) {
        // Music is what loops; single effects are left out.
        if (!sound.looping) continue;
        music.push_back(sound.name);
        EXPECT_EQ(sound.channel, 1) << sound.name;
    }
    // The exact list also fails if a tune is started twice or an extra one slips in between.
    EXPECT_THAT(music, testing::ElementsAre("bgm_menu", "bgm_trans1", "bgm_gp1", "bgm_menu"));
}

TEST(ParkResults, OnlyABetterScoreIsARecord) {
    struct Case {
        ScoreOrder order;
        double best;
        double score;
        bool record;
    };
    using enum ScoreOrder;
    // An equal score is no record. Where small is better, a best of 0 stands for no score yet, so
    // 90 beats it.
    const Case cases[] = {{large, 0, 0, false}, {large, 7, 7, false}, {large, 7, 8, true},
                          {small, 0, 90, true}, {small, 7, 8, false}, {small, 7, 6.5, true}};
    for (const Case& given : cases) {
        Driver game({.ADS_ON = false});
        // Set in memory only. After the restart it is therefore 0 again unless the results scene
        // stored a new record.
        parkOf(game).hscore = given.best;
        endGameWith(game, given.score, given.order);
        EXPECT_EQ(game.sounds().count("sfx_applause"), given.record) << given.score;

        game.killAndRestart();
        EXPECT_EQ(parkOf(game).hscore, given.record ? given.score : 0);
        EXPECT_EQ(game.kit().ggs.hscr.contains(2), given.record);
    }
}

TEST(ParkResults, RateTakesThePlaceOfMenu) {
    Driver game({.ADS_ON = false, .DEBUG_ON = true, .debug = {DEBUG_ShowRate}});
    endGameWith(game, 3);
    EXPECT_FALSE(game.shows(ThemeButton::back));
    EXPECT_LT(game.find(ThemeButton::retry).position.x, game.find(ThemeButton::rateWide).position.x);
    game.tapButton(ThemeButton::rateWide);
    EXPECT_EQ(game.device().ratingPopups.size(), 1);
}

TEST(ParkBoard, TheCollectionsSwitchGoesRoundTheEditionsBoards) {
    Driver game({.APP_MODE = "TFLPrk", .ADS_ON = false});
    // Only one board gets this entry, so the name tells when that board is showing.
    updateLocalLeaderboard(game.kit().saves, "TFLPrk", 2, {"Ada", 99999}, ScoreOrder::large);
    game.tapButton(ThemeButton::leaderboard);
    game.awaitScene();
    for (int press = 0; press <= 5; ++press) {
        EXPECT_EQ(game.showsText("1.   Ada"), press == 1);
        // A tap on the title of the current board leads to the next. The sixth tap needs the first
        // title again, which proves that the five boards form a circle.
        game.tapButton(ParkInterface::modeTitles[press % 5]);
    }
}

class ParkScreens : public testing::TestWithParam<Vec2> {};

TEST_P(ParkScreens, LeadFromOneToTheNext) {
    Driver game({}, {.screenShape = GetParam(), .platform = Platform::gnuLinux});
    const auto look = [&](const char* screen) {
        game.screenshot(fmt::format("park-{}-{}x{}", screen, GetParam().x, GetParam().y));
    };
    look("promotion");
    game.runFor(10s);
    look("title");
    endGameWith(game, 1234);
    game.runFor(6s);
    look("results");
    game.gotoScene(game.kit().settings.scnmnu);
    game.gotoScene(game.kit().settings.scnldb);
    look("board");
    EXPECT_TRUE(game.showsText("1234"));

    Driver collection({.APP_MODE = "TFLPrk", .ADS_ON = false}, {.screenShape = GetParam()});
    collection.screenshot(fmt::format("park-collection-{}x{}", GetParam().x, GetParam().y));
    collection.tapButton(ThemeButton::play);
    collection.screenshot(fmt::format("park-picker-{}x{}", GetParam().x, GetParam().y));
    EXPECT_TRUE(collection.shows(ParkInterface::lock));

    // The paid collection's last row is reached by scrolling.
    Driver paid({.APP_MODE = "TFLPrk", .APP_PLUS = 1, .ADS_ON = false}, {.screenShape = GetParam()});
    paid.tapButton(ThemeButton::play);
    paid.film(fmt::format("park-picker-paid-{}x{}", GetParam().x, GetParam().y), 250ms);
    // Measured anew at each call, because scrolling moves the tile.
    const auto heightOfBolt = [&] { return paid.find(ParkInterface::modeTiles[6]).screenBounds().top; };
    const float before = heightOfBolt();
    paid.drag(paid.screen().centre(), paid.screen().centre() - Vec2{0, 200}, 400ms);
    // Leaves time for the scrolling to come to rest before the tile is measured again.
    paid.runFor(1500ms);
    EXPECT_LT(heightOfBolt(), before - 100);
    EXPECT_TRUE(paid.shows(ParkInterface::lock));
    // The drag begins and ends over the picker and must not count as a tap that starts a mode.
    EXPECT_EQ(paid.sceneName(), paid.kit().settings.scnmnu);
}

TEST_P(ParkScreens, CueTheStartInSightAndClearOfTheCounters) {
    // The swipe hint is a cross of four arrows that reach the edges of its frame.
    constexpr Vec2 kArm{118, 28};
    for (const char* code : {"TPrd", "TChs", "TJog", "TSpr", "TBlt"}) {
        ParkGame game({.APP_MODE = code}, {.screenShape = GetParam()});
        game.closeTutorial();
        game.runFor(1s);
        game.screenshot(fmt::format("park-start-{}-{}x{}", code, GetParam().x, GetParam().y));

        const Rect cue = game.findText("Swipe to start!")->screenBounds();
        const Vec2 hint = game.find(ParkInterface::swipeHint).screenBounds().centre();
        // Two crossed bars instead of one square, so that a counter may lie in a corner between
        // the arms.
        const std::array<Rect, 2> arrows{Rect::around(hint, kArm), Rect::around(hint, {kArm.y, kArm.x})};
        const Rect whole = cue.united(arrows[0]).united(arrows[1]);
        // The part in sight equals the whole only if nothing reaches beyond the screen.
        EXPECT_EQ(whole.intersected(game.screen().visible()), whole) << code;
        const park::Hud& hud = game.field().hud;
        std::vector<std::pair<std::string, Rect>> others{{"the cue", cue}};
        for (const Text* counter : {&hud.textTime, &hud.textScore, &hud.textInd1}) {
            // Hidden counters cannot be in the way. The others are shrunk by one, so that merely
            // touching an arrow is allowed.
            if (counter->visible) others.emplace_back(counter->text(), counter->screenBounds().grown(-1));
        }
        for (const auto& [name, bounds] : others) {
            for (const Rect& arrow : arrows) EXPECT_FALSE(bounds.overlaps(arrow)) << code << ": " << name;
        }
    }
}

// Three proportions: 3:2, about 16:9 and 4:3.
INSTANTIATE_TEST_SUITE_P(EveryShape, ParkScreens,
                         testing::Values(Vec2{480, 320}, Vec2{568, 320}, Vec2{480, 360}));

}  // namespace
}  // namespace tufflo::test

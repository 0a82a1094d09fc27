/*
 * Runs the small experimental scenes inside the whole game and checks what they show, how they
 * answer touches and turns, and what remains after they are left. Scenes are opened by name,
 * mostly in an upright or a sideways build, and looked into through the node tree, the console and
 * recorded device calls. The template scene serves as neutral ground, to compare against or to
 * leave another scene for. The last tests cover the older overlay, the older shop and the particle
 * sandbox.
 */
#include "games/prototypes/test_beds/test_beds.h"

#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "engine/render/picture_library.h"
#include "frames/common.h"
#include "frames/prototypes.h"
#include "frames/theme.h"
#include "games/flap/shop/carousel.h"
#include "games/prototypes/test_beds/older_scene.h"
#include "games/prototypes/util/track_dot.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

using namespace prototypes;
using testing::Contains;
using testing::ElementsAre;
using testing::MatchesRegex;

const BuildSwitches kUpright{.APP_MODE = "ZG", .ADS_ON = false};
const BuildSwitches kSideways{.APP_MODE = "TRsc", .ADS_ON = false};
const std::string kEmpty = "_cls.Storage.template";
const std::string kTurning = "_cls.Storage.lvpara";

TestBeds& bedsOf(Driver& game) {
    // The cast is to a reference, so beds of another type throw instead of giving null.
    return dynamic_cast<TestBeds&>(game.app().testBeds());
}

/// The frontmost image of that file, on the screen or off it.
Image& pictureOf(Driver& game, const PictureFile& picture) {
    const Region& region = game.stage().pictures().load(picture.file).whole();
    Image* found = nullptr;
    game.stage().root().forEachDescendant([&](Node& node) {
        // Keeps overwriting, so the last match in the order of the walk wins, which is the one in
        // front.
        if (auto* image = dynamic_cast<Image*>(&node); image && image->region() == region) found = image;
    });
    if (!found) throw Fault("The scene has no {}", picture.file);
    return *found;
}

/// The nodes, timers and listeners that there are.
std::array<int, 5> census(Driver& game) {
    int nodes = 0;
    game.stage().root().forEachDescendant([&](Node&) { ++nodes; });
    return {nodes, game.stage().timeline().activeCount(), game.engine().transitionManager.activeCount(),
            game.stage().onFrame.listenerCount(), game.engine().onOrientation.listenerCount()};
}

TEST(TestBeds, EverySceneCanBeTouchedAndLeavesNothingBehind) {
    for (const BuildSwitches& build : {kUpright, kSideways}) {
        Driver game(build);
        game.gotoScene(kEmpty);
        game.kit().meter.stopFPS();
        game.runFor(2s);
        // Taken in the template scene, to which the loop returns after each visit, so that like is
        // compared with like.
        const auto before = census(game);
        for (const std::string name :
             {"gp", "menu", "sb_particle", "Storage.levelgendot", "Storage.levelmvobj", "Storage.lvldr2",
              "Storage.lvorg", "Storage.lvzm", "Storage.template stager", "Storage.lvpara"}) {
            SCOPED_TRACE(build.APP_MODE + " " + name);
            game.gotoScene("_cls." + name);
            game.runFor(1400ms);
            const Vec2 place = game.screen().centre() + Vec2{60, 40};
            game.drag(place, place + Vec2{20, 10});
            game.screenshot(build.APP_MODE + "-" + name);
            // The finger stays down while the scene is left and is lifted only in the next one. A
            // scene that kept hold of its touch would show up in the census or fail at the lift.
            game.press(place);
            game.gotoScene(kEmpty);
            game.lift(place);
            EXPECT_EQ(census(game), before);
        }
    }
}

TEST(TestBeds, ACrateWaitsForItsSceneToComeInAndBouncesOffTheGrass) {
    Driver game(kUpright);
    game.engine().scenes.gotoScene("_cls.Storage.lvorg", SceneEffect::fade(500ms));
    // At 400 of 500 ms the fade is still on, and the crate must not have begun to fall.
    game.runFor(400ms);
    const Image& crate = pictureOf(game, TestBedPicture::crate);
    EXPECT_EQ(crate.position, Vec2(160, -100));

    // Under the default gravity it falls for 1.74 s.
    game.awaitScene();
    game.runFor(1700ms);
    // Still at its first angle just before it lands; a hit would have turned it.
    EXPECT_NEAR(crate.rotation, 15, 0.01);
    game.runFor(100ms);
    // Now it touches the grass, whose top is at 480 - 70 = 410. As y grows downwards, the bounce
    // makes it smaller again.
    EXPECT_NEAR(crate.screenBounds().bottom, 480 - 70, 6);
    const float landed = crate.position.y;
    game.runFor(400ms);
    EXPECT_LT(crate.position.y, landed - 20);
}

TEST(TestBeds, TheUnseenHillStopsTheCrateAndTheDiscFollowsAFinger) {
    Driver game(kUpright);
    game.gotoScene("_cls.Storage.levelmvobj");
    game.drag({10, 10}, {250, 90}, 50ms);
    EXPECT_EQ(game.visible<Circle>().at(0)->position, Vec2(250, 90));

    game.runFor(2s);
    // On a screen 480 high, a crate in free fall would be far lower after two seconds.
    EXPECT_LT(pictureOf(game, TestBedPicture::itemCrate).position.y, 300);
    // The crate is the only image, so what holds it up is not drawn.
    EXPECT_EQ(game.visible<Image>().size(), 1u);
}

TEST(TestBeds, TheButtonLeadsToTheTurningScene) {
    Driver game(kSideways);
    game.gotoScene("_cls.Storage.lvldr2");
    game.tapText("2-Frame");
    game.awaitScene(kTurning);
}

TEST(TestBeds, EachFingerGetsADotThatStaysAndCanBeTakenUpAgain) {
    Driver game(kUpright);
    game.gotoScene("_cls.Storage.levelgendot");
    game.press({80, 240}, 1);
    game.press({240, 240}, 2);
    game.moveTo({60, 60}, 1);
    game.moveTo({250, 400}, 2);
    game.lift({60, 60}, 1);
    // Starts near the dot that finger 1 left at (60, 60) and must take that one up, not make a
    // third. The dot goes to the finger itself: it ends at (200, 100), without the first distance
    // of 10.
    game.drag({70, 70}, {200, 100});

    const auto dots = game.visible<TrackDot>();
    ASSERT_EQ(dots.size(), 2u);
    EXPECT_EQ(dots[0]->position, Vec2(200, 100));
    EXPECT_EQ(dots[1]->position, Vec2(250, 400));
}

TEST(TestBeds, APinchKeepsWhatWasTouchedUnderTheFingers) {
    Driver game(kUpright);
    game.gotoScene("_cls.Storage.lvzm");
    const Image& crate = pictureOf(game, TestBedPicture::crate);
    const auto expectAt = [&](Vec2 ofCrate, Vec2 place) {
        EXPECT_LT((crate.toScreen(ofCrate) - place).length(), 0.01);
    };

    // The crate's middle starts at (160, 240), so the finger takes hold of its point (-40, 0).
    // That point must follow to (100, 200), which puts (40, 0) at (180, 200) for the next drag.
    game.drag({120, 240}, {100, 200});
    expectAt({-40, 0}, {100, 200});
    game.drag({180, 200}, {100, 360});
    // The first touch still counts as a finger after its lift. The two points were 80 apart and
    // are now 160, one above the other, so the crate has doubled in size and made a quarter turn.
    expectAt({-40, 0}, {100, 200});
    expectAt({40, 0}, {100, 360});

    // Two taps take the resting finger away again. The next drag then only shifts the crate by 50;
    // with that finger in place it would turn and stretch it.
    game.tap({100, 200});
    game.tap({100, 200});
    game.drag({100, 360}, {150, 360});
    expectAt({-40, 0}, {150, 200});
}

TEST(TestBeds, TheTiltSceneBuildsItsLevelTiltsItAndReports) {
    Driver game(kSideways);
    game.gotoScene("_cls.gp");
    const Image& wheel = pictureOf(game, TestBedPicture::wheel);
    // The level counts x from the left edge and the picture from the middle of a stage 480 wide,
    // so 180 becomes -60.
    EXPECT_NEAR(wheel.position.x, 180 - 240, 0.1);
    EXPECT_THAT(game.console(), testing::IsSupersetOf({"tag sprites count: 2", "spr cls: 3", "spr cls: 2"}));
    EXPECT_EQ(game.scene<OlderScene>().physics.gravity(), Vec2(0, 2));
    EXPECT_TRUE(game.kit().settings.playing);

    game.runFor(5s);
    EXPECT_EQ(Vec2(bedsOf(game).gx, bedsOf(game).gy), Vec2(0.3, 9));
    EXPECT_NEAR(wheel.position.y, 92 - 17, 2) << "it has rolled down the plank and lies on the grass";
    // One report for each of the five seconds.
    EXPECT_THAT(game.console(),
                Contains(MatchesRegex(R"(MEMORY = [0-9]+\.[0-9]{3} KB TEXTURE = [0-9.]+)")).Times(5));

    game.engine().deliver(DeviceOrientation::portrait);
    // Matches the whole list of texts in order, so a stray or missing one fails too.
    EXPECT_THAT(game.texts(), ElementsAre("-44, 0", "W568 H320", "xxx", "portrait"));
    game.screenshot("tilt-settled");
}

TEST(TestBeds, LeavingALevelSceneMakesTheModulesNewAndTheGameGoesOn) {
    Driver game(kSideways);
    // The reference is taken before the modules are renewed and read afterwards, so the settings
    // have to be reset in place.
    Settings& settings = game.kit().settings;
    const std::string name = settings.usr_name;
    game.gotoScene("_cls.gp");
    // A mark that only a reset can remove.
    settings.txtpas = "stale";
    game.tapButton(ThemeButton::pause);
    game.runFor(1s);
    game.tapButton(ThemeButton::restart);
    game.runFor(2s);
    EXPECT_EQ(game.sceneName(), "_cls.gp");
    EXPECT_EQ(settings.txtpas, "");
    EXPECT_TRUE(game.printed("unloaded 1"));

    // This time the game is left while paused, and neither flag may survive. The player's name
    // must.
    game.tapButton(ThemeButton::pause);
    game.gotoScene(settings.scnmnu);
    EXPECT_FALSE(settings.playing || settings.pausing);
    EXPECT_EQ(settings.stgax, StageAnchor::center);
    EXPECT_EQ(settings.usr_name, name);
    game.gotoScene(settings.scngp);
    game.runFor(1s);
}

TEST(TestBeds, TheNewAdModuleShowsBanners) {
    Driver game;
    game.gotoScene("_cls.gp");
    // Leaving a level scene is what makes the modules new, so the requests below go to the new ad
    // module.
    game.gotoScene(kEmpty);
    game.device().ads.calls.clear();
    // Which banner comes is left to chance, so ten requests are made and a single call to the
    // library is enough.
    for (int request = 0; request < 10; ++request) game.app().services.ads.showRandomBannerAd();
    EXPECT_FALSE(game.device().ads.calls.empty());
}

TEST(TestBeds, TurningTheDeviceAnchorsTheStage) {
    struct Case {
        DeviceOrientation held;
        StageAnchor stgax, stgay;
        Vec2 stage;
        float overlayY;
    };
    using enum DeviceOrientation;
    using enum StageAnchor;
    Driver game(kSideways);
    game.gotoScene(kTurning);
    const Node& container = *game.visible<Container>().at(0);
    const Node& pause = game.find(ThemeButton::pause);
    // The distance before any turn; overlayY tells how far it changes from this.
    const float pauseAboveStage = pause.toScreen().y - container.toScreen().y;

    for (const Case& turn :
         {Case{portrait, left, top, {80, 240}, 80}, Case{landscapeLeft, right, top, {80, 240}, 0},
          Case{portraitUpsideDown, left, bottom, {80, 400}, -80}, Case{portrait, left, center, {80, 320}, 0},
          Case{landscapeRight, left, top, {240, 160}, 0}}) {
        // The anchors have to be set before the turn is delivered, because the stage is placed in
        // answer to it.
        game.kit().settings.stgax = turn.stgax;
        game.kit().settings.stgay = turn.stgay;
        game.engine().deliver(turn.held);
        EXPECT_EQ(container.toScreen(), turn.stage);
        // Held upright, the stage lies at 240, 320 or 400 by its anchor, and the overlay makes up
        // for it with 80, 0 or -80. The sum is 320 each time, so the button keeps its height on
        // the screen.
        EXPECT_EQ(pause.toScreen().y - turn.stage.y - pauseAboveStage, turn.overlayY);
    }
}

TEST(TestBeds, AnUprightDeviceTurnsTheMeasuresOnceAndForGood) {
    Driver game(kUpright);
    const ScreenMetrics& screen = game.kit().screen;
    game.gotoScene(kTurning);
    // The second visit must not swap the measures again, or the place shown below would be wrong.
    game.gotoScene(kTurning);
    EXPECT_TRUE(game.showsText("80, 320"));
    game.engine().deliver(DeviceOrientation::landscapeLeft);
    game.gotoScene(kEmpty);
    EXPECT_EQ(screen.centre(), Vec2(240, 160));
    // The screen is 568 wide and the stage 480, which leaves 44 on either side: from -44 to 524.
    EXPECT_EQ(screen.visible(), (Rect{-44, 0, 524, 320}));
}

TEST(TestBeds, TheOrangeCrateBouncesThreeTimes) {
    Driver game(kSideways);
    game.gotoScene(kTurning);
    const Image& crate = pictureOf(game, TestBedPicture::crate);
    int bounces = 0;
    for (int frame = 0; frame < 6 * kFramesPerSecond; ++frame) {
        game.step();
        // Adds one for each frame in which the crate is squeezed to exactly 0.7. The count of
        // three therefore also means that a bounce holds this value for a single frame.
        bounces += crate.scale.x == 0.7f;
    }
    EXPECT_EQ(bounces, 3);
    EXPECT_EQ(crate.scale.x, 1);
}

TEST(TestBeds, TheMenuPostsItsSampleOnlyAfterALogin) {
    for (const bool logsIn : {true, false}) {
        Driver game(kSideways);
        RecordingFacebook& facebook = game.device().facebookLibrary;
        facebook.playerLogsIn = logsIn;
        game.gotoScene("_cls.menu");
        game.step(3);
        // Times(0) makes the second run fail if the post is sent without a login.
        EXPECT_THAT(facebook.calls, Contains("POST me/feed").Times(logsIn ? 1 : 0));
        EXPECT_TRUE(game.printed("\rFont count = "));
    }
}

TEST(OlderOverlay, HasItsOwnLayoutAndItsOwnPoll) {
    Driver game(kUpright);
    game.gotoScene(kEmpty);
    Group& view = game.scene<OlderScene>().view;
    OverlayManager& current = game.kit().overlay;
    OverlayManager& older = bedsOf(game).overlay();

    // Builds both overlays in one view and then takes one away, so that only the other can notice
    // doShowFail and put up its panel. Answers where that panel stands.
    const auto frameOf = [&](OverlayManager& polling, OverlayManager& stopped) {
        // Clears the panel of the previous call, which find might otherwise return.
        view.removeChildren();
        polling.newUI(view);
        stopped.newUI(view);
        stopped.removeUI();
        game.kit().settings.doShowFail = true;
        game.runFor(100ms);
        return game.find(ThemeFrame::panel).toScreen();
    };
    // The older panel stands 36 lower than the current one, at the same x.
    EXPECT_EQ(frameOf(older, current) - frameOf(current, older), Vec2(0, 36));

    view.removeChildren();
    older.newLayer(view, "Title", "Rules");
    EXPECT_EQ(game.find(ThemeButton::back).screenBounds().topLeft(),
              game.screen().visible().grown(-5).topLeft());
}

TEST(OlderShop, TakesItsFittingsFromTheCommonSheetSellsWithoutASoundAndExistsOnlyInTheFlapGame) {
    Driver game(kUpright);
    game.gotoScene("_cls.ZScl_shop");
    EXPECT_EQ(game.imagesOf(CommonButton::carouselWindow).size(), 5u);
    const Vec2 hats = game.visible<flap::Carousel>().at(0)->position;
    game.press(hats);
    // Pulls the row 6 * 64 = 384 to the left, so that another hat than the first is on offer when
    // the buy button is tapped.
    game.moveTo(hats - Vec2{6 * 64, 0});
    game.lift(hats - Vec2{6 * 64, 0});
    game.runFor(1s);
    game.tapButton(ThemeButton::buy);
    game.runFor(1s);
    game.screenshot("older-shop");
    EXPECT_EQ(game.kit().ggs.cur_chrset[0], 7);
    // Fewer coins than 1500 show that the hat was paid for and not merely put on.
    EXPECT_LT(game.kit().ggs.cur_currency.coins, 1500);
    for (const char* sound : {"sfx_flippage", "sfx_cash", "sfx_coin", "sfx_gem"}) {
        EXPECT_EQ(game.sounds().count(sound), 0) << sound;
    }
    game.tapButton(ThemeButton::play);
    game.awaitScene("_cls.ZG_gp");

    // The same scene name must be unknown to a build of another game.
    EXPECT_THROW(Driver(kSideways).gotoScene("_cls.ZScl_shop"), Fault);
}

TEST(ParticleSandbox, StandsInForTheLeaderboardAndStartsCleanEachTime) {
    Driver game({.ADS_ON = false, .DEBUG_ON = true, .debug = {DEBUG_SandBox_Particle}});
    // The second visit expects the same numbers as the first. Particles kept from before would
    // make it begin above 6.
    for (int visit = 0; visit < 2; ++visit) {
        game.gotoScene(game.kit().settings.scnldb);
        // Cleared once the scene is open, so that the list holds the reports of the two taps
        // alone. Each tap adds 6 particles and prints two lines.
        game.console().clear();
        game.tap({100, 100});
        game.tap({300, 200});
        EXPECT_THAT(game.console(), ElementsAre("Max Particles: 6", "Count Particles: 6", "Max Particles: 12",
                                                "Count Particles: 12"));
        game.tapButton(ThemeButton::back);
        game.awaitScene(game.kit().settings.scnmnu);
    }
}

}  // namespace
}  // namespace tufflo::test

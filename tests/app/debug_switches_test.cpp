/*
 * Starts a new game twice for each row of a table, with the master switch `DEBUG_ON` off and then
 * on, and checks that the effect shows in the second game only. A row joins a debug switch to the
 * build it needs and to a `Sign`, which drives the game to where the effect can be seen and
 * answers whether it is there. The loop at the end compares that answer with the state of the
 * master switch.
 */
#include <gmock/gmock.h>

#include "engine/tilemap/map_read_out.h"
#include "frames/common.h"
#include "frames/flap.h"
#include "frames/theme.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

/// Whether a debug switch did its work in a game that was just started.
using Sign = std::function<bool(Driver&)>;

bool playsMusic(Driver& game) {
    return std::ranges::any_of(game.sounds().played, &RecordingAudio::Played::looping);
}

/// Whether the scene of that settings field reports the memory in use within its first second.
Sign reportsMemoryIn(std::string Settings::*scene) {
    return [scene](Driver& game) {
        game.gotoScene(game.kit().settings.*scene);
        // Cleared after the change of scene, so that a report printed on the way there does not
        // count.
        game.console().clear();
        game.runFor(1100ms);
        return game.printed("MEMORY = ") && game.printed("TEXTURE = ");
    };
}

/// The flap game's scenes, once the promotion that opens it has gone.
void waitForPromotion(Driver& game) {
    // A failed ASSERT leaves only this helper: the sign that called it goes on, with the failure
    // on record.
    ASSERT_TRUE(game.runUntil([&] { return !game.shows(Credits::promotionCaption); }));
}

TEST(DebugSwitches, EachActsOnlyWithTheMasterSwitch) {
    const BuildSwitches park{.ADS_ON = false};
    const BuildSwitches collection{.APP_MODE = "TFLPrk", .ADS_ON = false};
    const BuildSwitches climb{.APP_MODE = "ZScl", .ADS_ON = false};
    const BuildSwitches flap{.APP_MODE = "ZG", .ADS_ON = false};
    const struct Case {
        std::optional<DebugSwitch> which;
        BuildSwitches build;
        Sign acted;
    } cases[] = {
        {std::nullopt, park,
         [](Driver& game) {
             return game.printed("Font count = ") && game.sounds().count("sfx_kblvocal") == 0;
         }},
        {DEBUG_BlueBK, park,
         [](Driver& game) {
             return game.stage().background == Color{0, 0, 1};
         }},
        {DEBUG_GameNetworkOFF, park,
         [](Driver& game) { return game.device().gameNetworkLibrary.calls.empty(); }},
        {DEBUG_ShowFPS, flap,
         [](Driver& game) {
             game.runFor(200ms);
             return game.showsText("60");
         }},
        {DEBUG_ClearFail, park, [](Driver& game) { return game.shows(ThemeButton::debugResult); }},
        {DEBUG_MemCheck, park, reportsMemoryIn(&Settings::scnmnu)},
        {DEBUG_MemCheck, park, reportsMemoryIn(&Settings::scngp)},
        {DEBUG_MemCheck, climb, reportsMemoryIn(&Settings::scnmnu)},
        {DEBUG_MemCheck, flap, reportsMemoryIn(&Settings::scnmnu)},
        {DEBUG_BGMOFF, collection,
         [](Driver& game) {
             game.gotoScene(game.kit().settings.scngp);
             // Looks for the absence of music, so the pass without the master switch also proves
             // that there is music to turn off.
             return !playsMusic(game);
         }},
        {DEBUG_MAP_DEBUG, park,
         [](Driver& game) {
             game.gotoScene(game.kit().settings.scngp);
             game.step(2);
             return !game.visible<MapReadOut>().empty();
         }},
        {DEBUG_ShowRate, flap,
         [](Driver& game) {
             waitForPromotion(game);
             return game.shows(ThemeButton::rateWide);
         }},
        {DEBUG_ZG_AllPartsON, flap,
         [](Driver& game) {
             game.gotoScene(game.kit().settings.scnshp);
             waitForPromotion(game);
             game.tapButton(ThemeButton::right);
             return game.kit().settings.bgwld == 2;
         }},
        {DEBUG_ZG_EasyLevelON, flap,
         [](Driver& game) {
             game.kit().settings.gpdfc = 1;
             game.gotoScene(game.kit().settings.scngp);
             std::vector<Image*> pipes;
             // Taps at frames 0, 15, 30 and so on until two pipes are in sight. The limit turns a
             // gate that never comes into a failure instead of an endless loop.
             for (int frame = 0; pipes.size() < 2; ++frame) {
                 if (frame % 15 == 0) game.tap(game.screen().centre());
                 game.step();
                 pipes = game.imagesOf(FlapWorld::all[0].pipe());
                 if (frame > 600) throw Fault("no gate came in sight");
             }
             // Both pictures are equally high, so the distance between them less one height is the
             // opening: 800 apart and 500 high would leave 300. The second pipe must have the
             // greater y, or the result is negative.
             const float gap =
                 pipes[1]->toScreen().y - pipes[0]->toScreen().y - FlapWorld::all[0].pipe().height;
             return std::abs(gap - 300) < 1;
         }},
    };
    for (const Case& given : cases) {
        for (const bool debugOn : {false, true}) {
            BuildSwitches build = given.build;
            build.DEBUG_ON = debugOn;
            if (given.which) build.debug = {*given.which};
            // Built anew in each pass, so no setting that a sign changes reaches the next one.
            Driver game(build);
            EXPECT_EQ(given.acted(game), debugOn)
                << "debug switch " << (given.which ? static_cast<int>(*given.which) : -1) << " in "
                << build.APP_MODE;
        }
    }
}

}  // namespace
}  // namespace tufflo::test

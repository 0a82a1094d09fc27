/*
 * Starts, suspends, kills and restarts a game, and checks what it wrote and what it finds again.
 * `restart` and `killAndRestart` keep the `Driver`, so its stored files carry over from one run to
 * the next, while a new `Driver` begins afresh.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "frames/park_interface.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

// Reads the file itself, not the game's memory; a missing or broken one throws and fails the test.
nlohmann::json stored(Driver& game, const char* fileName) {
    return nlohmann::json::parse(readFile(game.device().documentsFolder / fileName));
}

TEST(StartUp, AFirstStartLeavesTheNameAndSevenBoards) {
    Driver game;
    EXPECT_EQ(game.sceneName(), "_cls.TFLPrk_menu");
    EXPECT_EQ(game.sounds().count("sfx_kblvocal"), 1);

    const nlohmann::json saved = stored(game, "savedData.json");
    EXPECT_EQ(saved["unm_TFLPrk"], "Your Name");
    for (int board = 1; board <= 7; ++board) EXPECT_EQ(saved[fmt::format("ldb_TFLPrk{}", board)].size(), 20);
    // One name and seven boards make eight, so no other key may be in the file.
    EXPECT_EQ(saved.size(), 8);
    EXPECT_EQ(stored(game, "status.json")["firstrun"], 0);
}

TEST(StartUp, ASuspendedAppMayBeKilledWithoutLosingItsStatus) {
    Driver game;
    game.kit().ggs.r_ttlshr = 4;
    game.send(SystemEvent::suspend);
    EXPECT_FALSE(game.kit().settings.doShowPause);

    // Nothing can be saved at the kill, so the 4 must have been written on suspension.
    // `d_lastexit` tells the two endings apart: false after a kill, true after an ordinary
    // restart.
    game.killAndRestart();
    EXPECT_EQ(game.kit().ggs.r_ttlshr, 4);
    EXPECT_FALSE(game.kit().ggs.d_lastexit);
    game.restart();
    EXPECT_TRUE(game.kit().ggs.d_lastexit);
}

TEST(StartUp, TheResetSwitchesActOnlyInADebugBuild) {
    for (const bool debugOn : {false, true}) {
        for (const DebugSwitch reset : {DEBUG_ResetGGStatus, DEBUG_ResetFirstRun}) {
            Driver game({.DEBUG_ON = debugOn, .debug = {reset, DEBUG_DeleteSaveData}});
            game.kit().ggs.r_ttlshr = 4;
            game.kit().saves.setSaveValue("unm_TFLPrk", "Ada");
            // The values are set before this because the reset switches do their work at a start.
            game.restart();
            EXPECT_EQ(game.kit().ggs.r_ttlshr, debugOn ? 0 : 4);
            EXPECT_EQ(game.kit().settings.usr_name, debugOn ? "Your Name" : "Ada");
        }
    }
}

TEST(StartUp, TheCaptureKeySavesTheScreen) {
    Driver game({.DEBUG_ON = true, .debug = {DEBUG_CaptureScreenON}});
    game.pressKey("s");
    EXPECT_EQ(game.device().photos.size(), 1);
    EXPECT_EQ(game.device().alerts.at(0).message, "Screen Capture Saved to Library");
}

TEST(StartUp, AStoreTileOpensALinkOnlyWhereThereIsAStore) {
    for (const Platform platform : {Platform::iPhone, Platform::gnuLinux}) {
        Driver game({.ADS_ON = false}, {.platform = platform});
        game.tapButton(ParkInterface::blueStoreTile);
        EXPECT_EQ(game.device().openedUrls.size(), platform == Platform::iPhone ? 1 : 0);
    }
}

}  // namespace
}  // namespace tufflo::test

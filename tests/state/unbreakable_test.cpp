/*
 * Tests that the status and save files survive being killed in the middle of a write, being filled
 * with nonsense, and a folder that is full or read-only. killWhileSaving forks a child that saves
 * numbered rounds until it is killed; the parent then opens the files anew and compares the round
 * numbers found in them. The last test goes on to run a whole game on a troubled folder and
 * expects play to continue while the files stay unchanged.
 */
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/storage/files.h"
#include "state/player_records.h"
#include "state/sample_data.h"
#include "state/status_store.h"
#include "support/documents_test.h"
#include "support/driver.h"
#include "support/mounted_folder.h"

namespace tufflo::test {
namespace {

using Json = nlohmann::json;

struct Unbreakable : DocumentsTest {
    const GameDataModule data = sampleData();

    StatusStore openStatus(const std::filesystem::path& folder) {
        return {folder, console, kFlapFamily, data, {}};
    }
    StatusStore openStatus() { return openStatus(documents); }

    /// Saves both stores with the same number at either end of each file.
    static void saveRound(StatusStore& status, SaveStore& saves, int round) {
        // Status is saved before the board, and the checks after a kill rely on that order: the
        // board may be one round behind, never ahead.
        status.cur_currency.coins = status.r_ttlshr = round;
        status.save();
        saves.setSaveValue(SaveKey::board("ZG", 1), Leaderboard(kBoardRows, {"Ann", 1.0 * round}));
    }

    /// Starts a process that saves without end, and kills it that long after its first round.
    void killWhileSaving(StatusStore& status, SaveStore& saves, std::chrono::microseconds delay) {
        // The pipe carries no data; its closing is the signal. The child closes its writing end
        // after the first round, and the parent's read then returns 0.
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        // The child works on its own copies of both stores, so the rounds it counts do not show in
        // the parent's objects.
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(10);  // should the test itself be killed
            saveRound(status, saves, status.r_ttlshr + 1);
            close(ready[1]);
            // The child must never return from here, or a second process would go on running the
            // tests.
            for (;;) saveRound(status, saves, status.r_ttlshr + 1);
        }
        // The parent has to close its own writing end first, since read reports the end only when
        // no writer is left.
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);

        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int outcome = 0;
        // Waits until the child is really gone, so that nothing writes to the files while the next
        // round reads them.
        waitpid(child, &outcome, 0);
        // A child that ended in some other way, for instance by its alarm, would also have closed
        // the pipe; this check tells the two apart.
        EXPECT_TRUE(WIFSIGNALED(outcome) && WTERMSIG(outcome) == SIGKILL);
    }
};

TEST_F(Unbreakable, AfterAKillBothStoresAreWhollyOldOrWhollyNew) {
    // A fixed seed gives the same series of delays in each run, though where a kill lands still
    // depends on the machine.
    Random random(1);
    int lastRound = -1;
    for (int kills = 0; kills <= 200; ++kills) {
        StatusStore status = openStatus();
        SaveStore saves(documents, console);
        // On the first pass nothing has been saved yet, so there is nothing to compare.
        if (kills > 0) {
            const int round = status.r_ttlshr;
            const Leaderboard board = localLeaderboard(saves, "ZG", 1);
            // Each child completes at least one round before it is killed, so the number has to
            // grow.
            ASSERT_GT(round, lastRound);
            ASSERT_EQ(status.cur_currency.coins, round);
            // A kill between the two saves of round 8 leaves status at 8 and the board at 7; after
            // the board's save both show 8. Mixed rows would mean a half-written file.
            ASSERT_THAT(board, testing::AnyOf(Leaderboard(kBoardRows, {"Ann", round - 1.0}),
                                              Leaderboard(kBoardRows, {"Ann", 1.0 * round})));
            lastRound = round;
        }
        killWhileSaving(status, saves, std::chrono::microseconds(random(3000)));
    }
    EXPECT_THAT(printed, testing::Not(Mentions("damaged")));
}

TEST_F(Unbreakable, AnyValueOfAnyTypeLeavesAStatusThatAGameCanUse) {
    const auto path = documents / "status.json";
    openStatus().save();
    // A saved status supplies the full set of keys that the flap family writes, each of which is
    // then given the same stray value.
    const Json sound = Json::parse(readFile(path));
    const Json strays = Json::parse(R"([null, true, -1, 0.5, 99, 18446744073709551615, "text", {}, [[], [[]]],
                                        [0, 0, 0, 0, 0, 0, 0], {"": 1, "year": "x", "99999999999": 1}])");

    for (const Json& stray : strays) {
        SCOPED_TRACE(stray.dump());
        Json content = sound;
        for (Json& value : content) value = stray;
        writeFileAtomically(path, content.dump());

        StatusStore status = openStatus();
        // A stray 0.5 is a valid volume and may stay, so only the range is checked here. For the
        // choices below no stray fits, and the defaults must return.
        EXPECT_THAT(status.volbgm, testing::AllOf(testing::Ge(0), testing::Le(1)));
        EXPECT_EQ(status.cur_chrset, data.chr);
        EXPECT_EQ(status.cur_cprtset, data.cprts);
        EXPECT_EQ(status.cur_wld, 1);
        EXPECT_TRUE(status.hscr.empty());
        EXPECT_TRUE(status.save());
    }
}

/// What a phone's storage may come to, from outside the game.
struct Trouble {
    std::string_view name;
    // Points to a member of MountedFolder, to be called on the folder that the test has mounted.
    void (MountedFolder::*cause)() const;
};

// The test names are made by printing the parameter, so a name may hold only letters, digits and
// underscores.
std::ostream& operator<<(std::ostream& out, const Trouble& trouble) {
    return out << trouble.name;
}

/// Every file of a folder by name, but for a draft that a kill may leave, and the next save replaces.
std::map<std::string, std::string> contentsOf(const std::filesystem::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".new") contents[entry.path().filename()] = readFile(entry.path());
    }
    return contents;
}

class TroubledFolder : public Unbreakable, public testing::WithParamInterface<Trouble> {};

TEST_P(TroubledFolder, KeepsTheOldStoresThroughKillsAndPlayGoesOn) {
    // Mounted before any store is opened, so that the files lie on the folder that is later filled
    // or locked.
    const std::optional<MountedFolder> mounted = MountedFolder::over(documents);
    if (!mounted) GTEST_SKIP() << "This process may not mount a folder of its own";
    // As a device lays out its folder.
    const auto stores = documents / "documents";
    std::filesystem::create_directories(documents / "temporary");
    StatusStore status = openStatus(stores);
    SaveStore saves(stores, console);
    saveRound(status, saves, 1);
    // Taken while saving still works. The contents must be the same after the kills and again
    // after the game has been played.
    const auto before = contentsOf(stores);

    ((*mounted).*GetParam().cause)();
    Random random(2);
    for (int kills = 0; kills < 200; ++kills) {
        StatusStore reopened = openStatus(stores);
        SaveStore reopenedSaves(stores, console);
        // Still round 1 each time: the children try to save round 2 and later ones, but none of
        // that may reach the files.
        ASSERT_EQ(reopened.r_ttlshr, 1);
        ASSERT_EQ(localLeaderboard(reopenedSaves, "ZG", 1), Leaderboard(kBoardRows, {"Ann", 1}));
        killWhileSaving(reopened, reopenedSaves, std::chrono::microseconds(random(3000)));
    }
    EXPECT_EQ(contentsOf(stores), before);

    Driver game({.APP_MODE = "ZG", .ADS_ON = false}, {.folder = documents});
    for (int round = 0; round < 3; ++round) {
        // A restart makes new settings.
        const Settings& settings = game.kit().settings;
        // One round of play passes through the game, leaderboard and menu scenes, then kills the
        // game without a normal exit.
        game.gotoScene(settings.scngp);
        game.tap(game.screen().centre());
        game.runFor(3s);
        game.gotoScene(settings.scnldb);
        game.gotoScene(settings.scnmnu);
        game.killAndRestart();
    }
    EXPECT_TRUE(game.printed("could not save"));
    // After the last restart the game has to come up in its menu as usual.
    EXPECT_EQ(game.sceneName(), game.kit().settings.scnmnu);
    EXPECT_EQ(contentsOf(stores), before);
}

// The prefix is empty, so the two cases are told apart by the endings Full and ReadOnly.
INSTANTIATE_TEST_SUITE_P(, TroubledFolder,
                         testing::Values(Trouble{"Full", &MountedFolder::fill},
                                         Trouble{"ReadOnly", &MountedFolder::makeReadOnly}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tufflo::test

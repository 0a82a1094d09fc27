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

namespace tufflo::test {
namespace {

using Json = nlohmann::json;

struct Unbreakable : DocumentsTest {
    const GameDataModule data = sampleData();

    StatusStore openStatus() { return {documents, console, kFlapFamily, data, {}}; }

    /// Saves both stores with the same number at either end of each file.
    static void saveRound(StatusStore& status, SaveStore& saves, int round) {
        status.cur_currency.coins = status.r_ttlshr = round;
        status.save();
        saves.setSaveValue(SaveKey::board("ZG", 1), Leaderboard(kBoardRows, {"Ann", 1.0 * round}));
    }

    /// Starts a process that saves without end, and kills it that long after its first round.
    void killWhileSaving(StatusStore& status, SaveStore& saves, std::chrono::microseconds delay) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            alarm(10);  // should the test itself be killed
            saveRound(status, saves, status.r_ttlshr + 1);
            close(ready[1]);
            for (;;) saveRound(status, saves, status.r_ttlshr + 1);
        }
        close(ready[1]);
        char nothing = 0;
        EXPECT_EQ(read(ready[0], &nothing, 1), 0);
        close(ready[0]);

        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        int outcome = 0;
        waitpid(child, &outcome, 0);
        EXPECT_TRUE(WIFSIGNALED(outcome) && WTERMSIG(outcome) == SIGKILL);
    }
};

TEST_F(Unbreakable, AfterAKillBothStoresAreWhollyOldOrWhollyNew) {
    Random random(1);
    int lastRound = -1;
    for (int kills = 0; kills <= 200; ++kills) {
        StatusStore status = openStatus();
        SaveStore saves(documents, console);
        if (kills > 0) {
            const int round = status.r_ttlshr;
            const Leaderboard board = localLeaderboard(saves, "ZG", 1);
            ASSERT_GT(round, lastRound);
            ASSERT_EQ(status.cur_currency.coins, round);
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
    const Json sound = Json::parse(readFile(path));
    const Json strays = Json::parse(R"([null, true, -1, 0.5, 99, 18446744073709551615, "text", {}, [[], [[]]],
                                        [0, 0, 0, 0, 0, 0, 0], {"": 1, "year": "x", "99999999999": 1}])");

    for (const Json& stray : strays) {
        SCOPED_TRACE(stray.dump());
        Json content = sound;
        for (Json& value : content) value = stray;
        writeFileAtomically(path, content.dump());

        StatusStore status = openStatus();
        EXPECT_THAT(status.volbgm, testing::AllOf(testing::Ge(0), testing::Le(1)));
        EXPECT_EQ(status.cur_chrset, data.chr);
        EXPECT_EQ(status.cur_cprtset, data.cprts);
        EXPECT_EQ(status.cur_wld, 1);
        EXPECT_TRUE(status.hscr.empty());
        EXPECT_TRUE(status.save());
    }
}

}  // namespace
}  // namespace tufflo::test

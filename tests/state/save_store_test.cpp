/*
 * Checks the player's name, local leaderboards and single values kept in savedData.json. Tests
 * prepare the file through a store or by writing raw JSON, run startUp to fill in what is missing,
 * and look at the result through a newly opened store or as parsed JSON. Since a new store starts
 * from the file, whatever it returns has really been written. Reading is forgiving: damaged values
 * give way to defaults one by one.
 */
#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "state/player_records.h"
#include "state/sample_data.h"
#include "support/documents_test.h"

namespace tufflo::test {
namespace {

using Json = nlohmann::json;

// What sampleData yields for a TFLPrk board: its two names beside the default scores 20 and 10.
const Leaderboard kDefaultBoard{{"Ann", 20}, {"Bob", 10}};

struct SaveStoreTest : DocumentsTest {
    const std::filesystem::path path = documents / "savedData.json";
    Settings settings = settingsOf({});

    SaveStore open() { return {documents, console}; }
    Json stored() const { return Json::parse(readFile(path)); }

    // Stands for one start of the game. The store is gone when it returns, so only the file and
    // settings carry over to the next.
    void startUp() {
        SaveStore store = open();
        initUserName(store, settings, "TFLPrk");
        initLocalLeaderboard(store, settings, "TFLPrk", console);
    }
};

TEST_F(SaveStoreTest, AFirstStartWritesTheNameAndSevenBoards) {
    startUp();

    EXPECT_EQ(settings.usr_name, "Your Name");
    // One name and seven boards.
    EXPECT_EQ(stored().size(), 8);
    EXPECT_EQ(stored().at("unm_TFLPrk"), "Your Name");
    EXPECT_EQ(stored().at("ldb_TFLPrk7").dump(), R"([{"name":"Ann","score":20},{"name":"Bob","score":10}])");
}

TEST_F(SaveStoreTest, ALaterStartChangesNothing) {
    startUp();
    SaveStore store = open();
    // An empty name is a value the player may have, so the next start must not put the default in
    // its place.
    store.setSaveValue(SaveKey::playerName("TFLPrk"), "");
    // 15.25 falls between 20 and 10 and so takes the second row, which is index 1 below.
    updateLocalLeaderboard(store, "TFLPrk", 2, {"Me", 15.25}, ScoreOrder::large);
    const Json before = stored();

    startUp();
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(settings.usr_name, "");
    EXPECT_EQ(localLeaderboard(open(), "TFLPrk", 2).at(1), (LeaderboardEntry{"Me", 15.25}));
}

TEST_F(SaveStoreTest, DamagedValuesFallBackAndTheRestIsKept) {
    // Boards 1 to 3 hold no usable entry and get the default board, while board 4 keeps its single
    // good entry, Eve with 3. The number 1e40 would fit a double, yet it is refused for a score as
    // well as for an int. The unknown key later must outlive the rewriting of the file.
    writeFileAtomically(path, R"({"unm_TFLPrk": 5, "ldb_TFLPrk1": "text", "ldb_TFLPrk2": [],
        "ldb_TFLPrk3": [{"name": "Eve"}], "ldb_TFLPrk4": [7, {"name": "Eve", "score": 3}, {"score": "high"}],
        "hscr_TRsc": "high", "hscr_TJog": 12, "hscr_TMch": 1e40, "ldbid_ZScl": 1e40, "later": [true]})");
    startUp();

    const SaveStore store = open();
    EXPECT_EQ(settings.usr_name, "Your Name");
    for (const int board : {1, 2, 3}) EXPECT_EQ(localLeaderboard(store, "TFLPrk", board), kDefaultBoard);
    EXPECT_EQ(localLeaderboard(store, "TFLPrk", 4), (Leaderboard{{"Eve", 3}}));
    EXPECT_EQ(store.getSaveValue<double>(SaveKey::bestScore("TRsc")), std::nullopt);
    EXPECT_EQ(store.getSaveValue<double>(SaveKey::bestScore("TJog")), 12);
    EXPECT_EQ(store.getSaveValue<int>(SaveKey::chosenBoard("ZScl")), std::nullopt);
    EXPECT_EQ(stored().at("later"), Json::array({true}));

    // startUp and the reads above may have printed too; clearing leaves just the one message that
    // the next read causes.
    printed.clear();
    EXPECT_EQ(store.getSaveValue<double>(SaveKey::bestScore("TMch")), std::nullopt);
    EXPECT_THAT(printed, testing::ElementsAre("the saved value hscr_TMch is damaged; using its default"));
}

TEST_F(SaveStoreTest, ANameTooLongToTypeIsCutOnReading) {
    // The limit is 16 bytes, not characters. An a and eight ë make 17 bytes, and a cut at 16 would
    // split the last ë, so the whole letter goes and 15 bytes remain.
    const std::pair<std::string, std::string> cases[]{
        {"Zoë", "Zoë"},
        {"aëëëëëëëë", "aëëëëëëë"},  // not within the last ë
        {std::string(100'000, 'x'), std::string(16, 'x')},
    };
    for (const auto& [name, read] : cases) {
        SCOPED_TRACE(read);
        Json content{{"unm_TFLPrk", name}, {"ldb_TFLPrk1", {{{"name", name}, {"score", 1}}}}};
        writeFileAtomically(path, content.dump());
        startUp();
        EXPECT_EQ(settings.usr_name, read);
        EXPECT_EQ(localLeaderboard(open(), "TFLPrk", 1).at(0).name, read);
    }
}

TEST_F(SaveStoreTest, AFlushWritesAllThatIsInMemory) {
    SaveStore store = open();
    store.setSaveValue("gone", 1);
    // With false the value stays in memory until something else writes the file.
    store.setSaveValue("waiting", 2, false);
    EXPECT_EQ(stored(), (Json{{"gone", 1}}));

    store.deleteSaveFile();
    EXPECT_FALSE(std::filesystem::exists(path));
    // Deleting the file left the memory alone, so this write brings back waiting, the one value
    // still held.
    store.clearSaveValue("gone");
    EXPECT_EQ(stored(), (Json{{"waiting", 2}}));
}

TEST_F(SaveStoreTest, PlayGoesOnFromMemoryWhenNothingCanBeWritten) {
    // A plain file stands where the folder should be, so no file can be created beneath it.
    writeFileAtomically(documents / "blocked", "");
    SaveStore store(documents / "blocked", console);
    initLocalLeaderboard(store, settings, "TFLPrk", console);

    EXPECT_EQ(localLeaderboard(store, "TFLPrk", 7), kDefaultBoard);
    EXPECT_THAT(printed, Mentions("could not save"));
}

TEST_F(SaveStoreTest, AnEntryGoesBelowItsBettersAndAboveItsEquals) {
    using enum ScoreOrder;
    // A full board of 20 rows whose lowest score is 5. A new 5 goes above the old one into row 20
    // and pushes it out; a 4 finds no room.
    const DefaultScores full = steppedScores(105, -5);
    const struct {
        std::vector<double> board;
        double score;
        ScoreOrder order;
        std::size_t row;  ///< from 1; beyond the board when the entry is not kept
        std::size_t rows;
    } cases[] = {
        {{}, 1, large, 1, 1},
        {{500, 300, 300, 100}, 300, large, 2, 5},
        {{100, 300, 300, 500}, 300, small, 2, 5},
        {{100, 300}, 99.5, small, 1, 3},
        {full, 5, large, 20, 20},
        {full, 4, large, 21, 20},
    };
    SaveStore store = open();
    for (const auto& game : cases) {
        SCOPED_TRACE(game.score);
        Leaderboard board;
        for (const double score : game.board) board.push_back({"Old", score});
        store.setSaveValue(SaveKey::board("ZScl", 1), board, false);

        updateLocalLeaderboard(store, "ZScl", 1, {"New", game.score}, game.order);
        board = localLeaderboard(open(), "ZScl", 1);
        // A missing entry makes find return the end, so a full board gives 20 + 1 = 21, the row
        // that the table uses for an entry not kept.
        EXPECT_EQ(std::ranges::find(board, "New", &LeaderboardEntry::name) - board.begin() + 1, game.row);
        EXPECT_EQ(board.size(), game.rows);
    }
}

}  // namespace
}  // namespace tufflo::test

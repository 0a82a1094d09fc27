/*
 * Checks how the player's status is written to status.json and read back for the park, climb and
 * flap families. Tests save a status, often the fully changed one from saveVeteran, alter the file
 * through overwrite or raw JSON, and open a new store to see what it makes of the content.
 * Defaults come partly from the data module and partly from the date handed to the store. A value
 * that cannot be used falls back alone, and keys the family does not know are carried along.
 */
#include "state/status_store.h"

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "state/sample_data.h"
#include "support/documents_test.h"

namespace tufflo::test {
namespace {

using Json = nlohmann::json;

constexpr Date kToday{2024, 3, 5};
// Gives a value to the time, the day counts and the flag as well as the date, so a part lost in
// saving shows up in a comparison.
constexpr Date kLastYear{2023, 7, 14, 18, 30, 9, 6, 195, true};

struct StatusStoreTest : DocumentsTest {
    const std::filesystem::path path = documents / "status.json";
    GameDataModule data = sampleData();

    // Opening only reads; the file appears or changes when save is called. A fresh call therefore
    // stands for a restart of the game.
    StatusStore open(const Family& family) { return {documents, console, family, data, kToday}; }
    // Copies just the Status part out of the store, a plain value to compare that has no tie to
    // the file.
    Status load(const Family& family) { return open(family); }
    Json stored() const { return Json::parse(readFile(path)); }

    /// Saves a status in which nothing that the family keeps is as on a first run.
    Status saveVeteran(const Family& family) {
        // Without this, a status saved for another family or another case would be read back and
        // mix with the values set below.
        std::filesystem::remove(path);
        StatusStore status = open(family);
        status.fbpublish = 1, status.ratedone = 1;
        status.musicOFF = status.sfxOFF = true;
        status.volbgm = 0.3F;
        status.volsfx = 1;
        // The right side runs first: it fills the optional d_lastexit, and the date inside is then
        // copied to the other two.
        status.d_install = status.d_lastdrwd = *(status.d_lastexit = kLastYear);
        status.r_ttldrwd = 3, status.r_ttlplay = 4, status.r_ttlfrd = 5, status.r_ttlshr = 6;
        status.hscr = {{2, 120}, {7, 900}};
        // Fields that belong to one family are changed for that family alone. Another family does
        // not restore them, so a changed value would make the saved and the loaded status differ.
        if (family == kClimbFamily) {
            status.cur_chr = 2, status.cur_tileO = 3, status.cur_tileX = 4;
            status.hscr_cls = 6.125, status.hscr_acd = 40, status.hscr_zen = 50, status.hscr_rly = 60;
        }
        if (family == kFlapFamily) {
            status.cur_wld = 3, status.cur_diffc = 2;
            status.cur_chrset = {2, 3, 1, 3, 1, 3};
            status.cur_cprtset[0][1].unlock = true;
            status.cur_currency = {-200, 7};
            status.r_hiscore = 8, status.r_ttlscr = 9, status.r_ttlearncoins = 10, status.r_ttlearngems = 11;
        }
        EXPECT_TRUE(status.save());
        return status;
    }

    // The pointer is a JSON Pointer and can reach inside lists: "/cur_cprtset/0/1" is the second
    // item of the first slot. The rest of the file stays as it was.
    void overwrite(const std::string& pointer, const Json& value) {
        Json content = stored();
        content[Json::json_pointer(pointer)] = value;
        writeFileAtomically(path, content.dump());
    }
};

TEST_F(StatusStoreTest, AFirstRunStartsFromTheDataModuleAndHappensOnce) {
    StatusStore status = open(kFlapFamily);
    EXPECT_TRUE(status.isFirstRun());
    EXPECT_EQ(status.d_install, kToday);
    EXPECT_EQ(status.d_lastdrwd, kToday);
    EXPECT_EQ(status.cur_currency, (Money{1500, 15}));
    EXPECT_EQ(status.cur_cprtset, data.cprts);
    // A first run leaves no file until the first save. That save also lowers the marker, so the
    // next opening is no first run.
    EXPECT_FALSE(std::filesystem::exists(path));

    status.save();
    EXPECT_FALSE(open(kFlapFamily).isFirstRun());
    EXPECT_THAT(printed, testing::Not(Mentions("damaged")));
}

TEST_F(StatusStoreTest, EveryFieldSurvivesARestart) {
    for (const Family& family : {kParkFamily, kClimbFamily, kFlapFamily}) {
        const Status saved = saveVeteran(family);
        // A failure prints the file, which shows whether the value was lost in writing or in
        // reading.
        EXPECT_TRUE(load(family) == saved) << stored();
    }
}

TEST_F(StatusStoreTest, ADamagedValueFallsBackAlone) {
    // Each fallBack makes to the expected status the one change that the damage may cause. Some
    // values have the wrong type, others are out of range: a volume of 7 is above 1, and a
    // cur_diffc of 3 exceeds the two that the sample data allows. A bad month costs the whole
    // date, but a bad entry of hscr only itself. Coins return to the 1500 of the data module.
    const struct {
        Family family;
        const char* pointer;
        Json value;
        void (*fallBack)(Status&);
    } cases[] = {
        {kParkFamily, "/volbgm", 7, [](Status& s) { s.volbgm = 0.75F; }},
        {kParkFamily, "/musicOFF", "yes", [](Status& s) { s.musicOFF = false; }},
        {kParkFamily, "/ratedone", 2, [](Status& s) { s.ratedone.reset(); }},
        {kParkFamily, "/r_ttlshr", 1e30, [](Status& s) { s.r_ttlshr = 0; }},
        {kParkFamily, "/d_install/month", 13, [](Status& s) { s.d_install = kToday; }},
        {kParkFamily, "/hscr/2", "many", [](Status& s) { s.hscr.erase(2); }},
        {kParkFamily, "/hscr", 5, [](Status& s) { s.hscr.clear(); }},
        {kClimbFamily, "/cur_chr", 5, [](Status& s) { s.cur_chr = 1; }},
        {kClimbFamily, "/cur_tileO", 2.5, [](Status& s) { s.cur_tileO = 1; }},
        {kClimbFamily, "/hscr_cls", -1, [](Status& s) { s.hscr_cls = 10; }},
        {kFlapFamily, "/cur_chrset/1", 99, [](Status& s) { s.cur_chrset[1] = 1; }},
        {kFlapFamily, "/cur_currency/0", nullptr, [](Status& s) { s.cur_currency.coins = 1500; }},
        {kFlapFamily, "/cur_diffc", 3, [](Status& s) { s.cur_diffc = 1; }},
        {kFlapFamily, "/cur_cprtset/0/1", "mine", [](Status& s) { s.cur_cprtset[0][1].unlock = false; }},
    };
    for (const auto& damage : cases) {
        SCOPED_TRACE(damage.pointer);
        Status expected = saveVeteran(damage.family);
        damage.fallBack(expected);
        overwrite(damage.pointer, damage.value);
        // Drops what earlier cases printed, so the message has to come from the load below.
        printed.clear();

        EXPECT_TRUE(load(damage.family) == expected);
        EXPECT_THAT(printed, Mentions("damaged"));
    }
}

TEST_F(StatusStoreTest, TheMarksAreNumbersAndRatedoneIsAbsentUntilTheRewardIsPaid) {
    StatusStore status = open(kFlapFamily);
    EXPECT_EQ(status.fbpublish, 0);
    // Absent differs from 0: an empty ratedone is left out of the file altogether, while fbpublish
    // is written as 0 from the start.
    EXPECT_EQ(status.ratedone, std::nullopt);
    status.save();
    EXPECT_EQ(stored().at("fbpublish"), 0);
    EXPECT_FALSE(stored().contains("ratedone"));

    status.fbpublish = 1, status.ratedone = 1;
    status.save();
    EXPECT_EQ(stored().at("fbpublish"), 1);
    EXPECT_EQ(stored().at("ratedone"), 1);
    EXPECT_TRUE(stored().at("ratedone").is_number());
}

TEST_F(StatusStoreTest, FlagsOfOlderFilesReadAsTheirNumbersAndNothingElseChanges) {
    // The first two cases hold booleans and the third numbers. A false read for ratedone becomes 0
    // and not an empty value, as the key was present in the file.
    const struct {
        Json fbpublish, ratedone;
        int published;
        std::optional<int> rated;
    } cases[]{{true, false, 1, 0}, {false, true, 0, 1}, {0, 1, 0, 1}};
    for (const auto& [fbpublish, ratedone, published, rated] : cases) {
        writeFileAtomically(path, Json{{"firstrun", 0},
                                       {"fbpublish", fbpublish},
                                       {"ratedone", ratedone},
                                       {"musicOFF", true},
                                       {"cur_currency", {2500, 31}},
                                       {"r_hiscore", 42},
                                       {"hscr", {{"3", 77}}}}
                                      .dump());
        StatusStore status = open(kFlapFamily);
        EXPECT_EQ(status.fbpublish, published);
        EXPECT_EQ(status.ratedone, rated);
        EXPECT_TRUE(status.musicOFF);
        EXPECT_EQ(status.cur_currency, (Money{2500, 31}));
        EXPECT_EQ(status.r_hiscore, 42);
        EXPECT_EQ(status.hscr, (std::map<int, double>{{3, 77}}));

        status.save();
        EXPECT_TRUE(load(kFlapFamily) == status);
        // After one save the file holds numbers, whichever form it had before.
        EXPECT_EQ(stored().at("fbpublish"), published);
        EXPECT_EQ(stored().at("ratedone"), *rated);
    }
    EXPECT_THAT(printed, testing::Not(Mentions("damaged")));
}

TEST_F(StatusStoreTest, OnlyAMissingOrRaisedMarkerMeansAFirstRun) {
    saveVeteran(kParkFamily);
    // A marker of the wrong type does not count as raised, so a player with a damaged marker is
    // not treated as new.
    overwrite("/firstrun", "zero");
    EXPECT_FALSE(open(kParkFamily).isFirstRun());
    overwrite("/firstrun", 1);
    EXPECT_TRUE(open(kParkFamily).isFirstRun());
}

TEST_F(StatusStoreTest, StartingAfreshKeepsTheBestScoresAndErasingKeepsNothing) {
    // Must come before saveVeteran: with no file there yet, this is the status of a first run.
    Status fresh = load(kFlapFamily);
    const Status veteran = saveVeteran(kFlapFamily);
    StatusStore status = open(kFlapFamily);

    status.startAfresh();
    // The best scores are the one thing that startAfresh may carry over from the veteran.
    fresh.hscr = veteran.hscr;
    EXPECT_TRUE(status == fresh);

    status.erase();
    EXPECT_TRUE(status.hscr.empty());
    EXPECT_TRUE(status.isFirstRun());
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(StatusStoreTest, MissingKeysAreAddedAndUnknownOnesKept) {
    // cur_diffc belongs to the flap family, so the climb store treats it as an unknown key. It
    // keeps the 4, though a flap store with this data would refuse it. The missing hscr_cls is
    // added with its default, 10.
    writeFileAtomically(path, R"({"firstrun": 0, "volsfx": 0.5, "later": {"a": [1]}, "cur_diffc": 4})");
    open(kClimbFamily).save();

    const Json content = stored();
    EXPECT_EQ(content.at("hscr_cls"), 10);
    EXPECT_EQ(content.at("volsfx"), 0.5);
    EXPECT_EQ(content.at("later"), Json::parse(R"({"a": [1]})"));
    EXPECT_EQ(content.at("cur_diffc"), 4);
}

TEST_F(StatusStoreTest, OfTheSavedPartsOnlyOwnershipCounts) {
    // The saved cost of 1 is ignored and the price stays 300. In the second slot, 0 does not take
    // away the first item, which the data module gives as owned, and the fourth item is dropped
    // because a slot has three. Slots missing from the file stay as the module has them.
    writeFileAtomically(path, R"({"firstrun": 0, "cur_cprtset": [
        [{"unlock": 1}, {"unlock": 1, "cost": 1}],
        [{"unlock": 0}, {"unlock": 0}, {"unlock": 1}, {"unlock": 1}]]})");
    PartLists expected = data.cprts;
    expected[0][1].unlock = true;

    EXPECT_EQ(open(kFlapFamily).cur_cprtset, expected);
}

}  // namespace
}  // namespace tufflo::test

#include "engine/storage/json_file.h"

#include <nlohmann/json.hpp>

#include "engine/storage/files.h"
#include "support/documents_test.h"
#include "support/full_disk.h"

namespace tufflo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

struct JsonFileTest : DocumentsTest {
    const fs::path path = documents / "kept.json";
};

TEST_F(JsonFileTest, StartsEmptyAndMakesItsFolderWithoutAWord) {
    const fs::path nested = documents / "not" / "yet" / "kept.json";
    JsonFile file(nested, console);
    EXPECT_EQ(file.content(), Json::object());

    file.content()["name"] = "Zoë";
    EXPECT_TRUE(file.write());
    EXPECT_EQ(JsonFile(nested, console).content().at("name"), "Zoë");
    EXPECT_THAT(printed, testing::IsEmpty());
}

TEST_F(JsonFileTest, KeepsEachDamagedFileBesideTheNewOneAndTheEarlierOnes) {
    const std::string bottomless = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + "}";
    const std::vector<std::string> cases{
        "",
        R"({"name": "Zo)",
        "[1, 2]",
        "null",
        R"({"a": 1e999})",
        "{\"a\": \"\xff\"}",
        std::string(64, '\0'),
        bottomless,
    };
    for (std::size_t number = 1; number <= cases.size(); ++number) {
        const std::string& damaged = cases[number - 1];
        SCOPED_TRACE(damaged.substr(0, 20));
        printed.clear();
        writeFileAtomically(path, damaged);

        JsonFile file(path, console);
        EXPECT_EQ(file.content(), Json::object());
        EXPECT_TRUE(file.write());
        const std::string kept =
            number == 1 ? "kept.json.damaged" : fmt::format("kept.json.damaged-{}", number);
        EXPECT_TRUE(readFile(documents / kept) == damaged);
        EXPECT_THAT(printed, Mentions(kept));
    }
    EXPECT_TRUE(readFile(documents / "kept.json.damaged") == cases.front());
}

TEST_F(JsonFileTest, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsSavedOverIt) {
    // Both stop root too.
    const struct {
        const char* trouble;
        void (*make)(const fs::path&);
    } cases[]{
        {"a folder in its place", [](const fs::path& path) { fs::create_directory(path); }},
        {"an input/output error", [](const fs::path& path) { fs::create_symlink("/proc/self/mem", path); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.trouble);
        printed.clear();
        fs::remove(path);
        each.make(path);
        const fs::file_status before = fs::symlink_status(path);

        JsonFile file(path, console);
        EXPECT_EQ(file.content(), Json::object());
        file.content()["best"] = 2;
        EXPECT_FALSE(file.write());
        EXPECT_EQ(fs::symlink_status(path).type(), before.type());
        EXPECT_EQ(std::distance(fs::directory_iterator(documents), {}), 1);
        EXPECT_THAT(printed, testing::ElementsAre(testing::AllOf(testing::HasSubstr("could not read"),
                                                                 testing::HasSubstr("without saving"))));
    }
}

TEST_F(JsonFileTest, AFullDiskLeavesTheFileAndTheContentAsTheyWere) {
    writeFileAtomically(path, R"({"best": 1})");
    JsonFile file(path, console);
    file.content()["best"] = 2;

    const bool written = [&] {
        const FullDisk full;
        return file.write();
    }();
    EXPECT_FALSE(written);
    EXPECT_THAT(printed, Mentions("could not save"));
    EXPECT_EQ(readFile(path), R"({"best": 1})");
    EXPECT_EQ(std::distance(fs::directory_iterator(documents), {}), 1);

    EXPECT_TRUE(file.write());
    EXPECT_EQ(JsonFile(path, console).content().at("best"), 2);
}

TEST_F(JsonFileTest, AFolderThatCannotBeWrittenIsOnlyReported) {
    // A file in the folder's place stops even root.
    writeFileAtomically(documents / "blocked", "");
    JsonFile file(documents / "blocked" / "kept.json", console);

    EXPECT_FALSE(file.write());
    EXPECT_THAT(printed, Mentions("could not save"));
}

TEST_F(JsonFileTest, ATextThatIsNotUtf8DoesNotCostTheSave) {
    JsonFile file(path, console);
    file.content() = {{"name", "Zo\xc3"}, {"best", 7}};

    EXPECT_TRUE(file.write());
    EXPECT_EQ(JsonFile(path, console).content().at("best"), 7);
}

}  // namespace
}  // namespace tufflo::test

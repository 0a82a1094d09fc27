#include "engine/storage/json_file.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>

#include <csignal>

#include "engine/storage/files.h"
#include "support/documents_test.h"

namespace tufflo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// While this lives, a write fails part of the way through, as on a full disk.
class FullDisk {
public:
    FullDisk() : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit tiny{8, usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tiny);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, handler_);
    }

private:
    void (*handler_)(int);
    rlimit usual_{};
};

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

TEST_F(JsonFileTest, KeepsADamagedFileBesideTheNewOne) {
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
    for (const std::string& damaged : cases) {
        SCOPED_TRACE(damaged.substr(0, 20));
        printed.clear();
        writeFileAtomically(path, damaged);

        JsonFile file(path, console);
        EXPECT_EQ(file.content(), Json::object());
        EXPECT_TRUE(file.write());
        EXPECT_TRUE(readFile(documents / "kept.json.damaged") == damaged);
        EXPECT_THAT(printed, Mentions("kept.json.damaged"));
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

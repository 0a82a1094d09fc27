#include "desktop/desktop_device.h"

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <utility>
#include <vector>

#include "desktop/folders.h"
#include "engine/display/shapes.h"
#include "engine/storage/files.h"
#include "support/full_disk.h"
#include "support/rig.h"
#include "support/scoped_variable.h"
#include "support/sparse_file.h"

namespace tufflo::test {
namespace {

// The order of the members matters. The scratch folder and the variables come before the device,
// which works out its documents folder when it is made, and the rig comes before it because the
// device takes the rig's console.
class Desktop : public testing::Test {
protected:
    Desktop() {
        Node& game =
            rig.root().addAt<Rectangle>(rig.screen().centre(), Vec2{600, 600}, Color{0.5f, 0.8f, 0.3f});
        // The count is above zero once raised, so this always answers true.
        game.onTap = [this](const Touch&) { return ++tapsOnTheGame > 0; };
        game.everyFrame([this] { device.poll(); });
        device.showOn(rig.stage());
    }

    ScratchFolder home;
    ScopedVariable data{"XDG_DATA_HOME", home.path() / "data"};
    ScopedVariable cache{"XDG_CACHE_HOME", home.path() / "cache"};
    ScopedVariable pictures{"XDG_PICTURES_DIR", home.path() / "pictures"};
    EngineRig rig;
    DesktopDevice device{"game", rig.engine().console};
    int tapsOnTheGame = 0;
};

TEST_F(Desktop, AlertsWaitTheirTurnAndKeepTouchesFromTheGame) {
    std::vector<int> answers;
    // Notes the index of the button chosen, counted from 0.
    const Callback<int> note{rig.root(), [&](int button) { answers.push_back(button); }};
    device.showAlert({"Rate us", "Do you like this game?", {"Yes", "Remind me later", "No"}, note});
    device.showAlert({"Connection Failed", "Please connect to Internet and try again", {"OK"}, note});

    rig.runFor(200ms);
    rig.screenshot("alert-choice");
    rig.tap({0, 0});
    // With three buttons the return key must choose none, so the second alert is still waiting
    // afterwards. With one button, further down, the same key answers.
    rig.pressKey("return");
    EXPECT_FALSE(rig.showsText("Connection Failed"));
    rig.tapText("No");

    rig.runFor(200ms);
    rig.screenshot("alert-notice");
    rig.pressKey("return");
    EXPECT_THAT(answers, testing::ElementsAre(2, 0));
    EXPECT_EQ(tapsOnTheGame, 0);
    // The same place as the tap made during the first alert, which shows that the alert held that
    // one back and not the lack of a target.
    rig.tap({0, 0});
    EXPECT_EQ(tapsOnTheGame, 1);
}

TEST_F(Desktop, TheActivityIndicatorTakesTouchesOnlyWhileItShows) {
    for (const bool shown : {true, false}) {
        device.setActivityIndicator(shown);
        rig.step();
        if (shown) rig.screenshot("activity-indicator");
        rig.tap({0, 0});
        // The count runs on over both passes: 0 after the first tap, and 1 in all after the
        // second.
        EXPECT_EQ(tapsOnTheGame, shown ? 0 : 1);
    }
}

TEST_F(Desktop, AScreenCaptureOverwritesNoEarlierOne) {
    EXPECT_TRUE(device.saveScreenToPhotoLibrary(rig.stage()));
    EXPECT_TRUE(device.saveScreenToPhotoLibrary(rig.stage()));
    EXPECT_TRUE(exists(home.path() / "pictures/game-2.png"));
}

TEST_F(Desktop, AScreenCaptureIsNotWrittenThroughALinkToNothing) {
    const std::filesystem::path theirs = home.path() / "elsewhere.png";
    std::filesystem::create_directories(home.path() / "pictures");
    // `exists` follows links, so a link to nothing looks like a free name, and writing to it would
    // create the file it points to. The capture has to move on to the next number.
    std::filesystem::create_symlink(theirs, home.path() / "pictures/game-1.png");

    EXPECT_TRUE(device.saveScreenToPhotoLibrary(rig.stage()));
    EXPECT_FALSE(exists(theirs));
    EXPECT_TRUE(exists(home.path() / "pictures/game-2.png"));
}

TEST_F(Desktop, AFullDiskLeavesNoEmptyDeviceId) {
    const std::filesystem::path kept = home.path() / "data/tufflo/full/device-id";
    std::string id;
    {
        // The disk is full only inside this block. The device made after it finds room, saves a
        // new id, and the one after that reads the same id back.
        const FullDisk full(0);
        id = DesktopDevice("full", rig.engine().console).deviceId;
    }
    EXPECT_EQ(id.size(), 16);
    EXPECT_FALSE(exists(kept));
    EXPECT_TRUE(rig.printed("could not save"));

    id = DesktopDevice("full", rig.engine().console).deviceId;
    EXPECT_EQ(readFile(kept), id + "\n");
    EXPECT_EQ(DesktopDevice("full", rig.engine().console).deviceId, id);
}

TEST_F(Desktop, ADeviceIdThatCannotBeReadOrSavedIsSaidOnceAndLeftAlone) {
    namespace fs = std::filesystem;
    const fs::path data = home.path() / "data/tufflo";
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> place;
        const char* said;
        bool needsAnOrdinaryUser = false;
    };
    // The text in each row is the start of the expected message. In "unmade" a file takes the
    // place of the folder itself, so nothing can lie beneath it.
    const std::vector<Case> cases{
        {"folder", [](const fs::path& folder) { fs::create_directories(folder / "device-id"); },
         "could not read"},
        {"unmade", [](const fs::path& folder) { writeFileAtomically(folder, ""); }, "could not read"},
        {"fifo",
         [](const fs::path& folder) {
             // Opening a pipe for reading normally waits for a writer, and none ever comes here: a
             // device that simply opened it would hang the test.
             fs::create_directories(folder);
             ::mkfifo((folder / "device-id").c_str(), S_IRUSR | S_IWUSR);
         },
         "could not read"},
        {"oversized",
         [](const fs::path& folder) { makeSparseFile(folder / "device-id", std::uintmax_t{1} << 20); },
         "could not read"},
        {"unreadable",
         [](const fs::path& folder) {
             writeFileAtomically(folder / "device-id", "0123456789abcdef\n");
             fs::permissions(folder / "device-id", fs::perms::none);
         },
         "could not read", true},
        {"unwritable",
         [](const fs::path& folder) {
             // The folder can be entered but not written to, so the id is found missing and the
             // failure comes at saving.
             fs::create_directories(folder);
             fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
         },
         "could not save", true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        // Permissions hold nobody back who runs as root.
        if (each.needsAnOrdinaryUser && ::geteuid() == 0) continue;
        rig.console().clear();
        const fs::path folder = data / each.name;
        each.place(folder);
        // Taken after the obstacle is in place, to show below that the device neither replaced it
        // nor changed its permissions.
        const auto before = fs::status(folder / "device-id");
        EXPECT_THAT(DesktopDevice(each.name, rig.engine().console).deviceId,
                    testing::MatchesRegex("[0-9a-f]{16}"));
        // One line, and one only, tells.
        EXPECT_THAT(rig.console(), testing::Contains(testing::HasSubstr("device-id")).Times(1));
        EXPECT_THAT(rig.console(), testing::Contains(testing::AllOf(testing::StartsWith(each.said),
                                                                    testing::HasSubstr("device-id"),
                                                                    testing::EndsWith("for this run only"))));
        const auto after = fs::status(folder / "device-id");
        EXPECT_EQ(std::pair(after.type(), after.permissions()),
                  std::pair(before.type(), before.permissions()));
        // Gives the rights back, so that the scratch folder can be cleared away.
        fs::permissions(folder, fs::perms::owner_all);
    }
}

TEST_F(Desktop, PlayGoesOnWhenTheDataFolderCannotBeMade) {
    // A file in the folder's place stops even root.
    writeFileAtomically(home.path() / "blocked", "");
    // Overrides the fixture's variable until the end of this test. The fixture's own device was
    // made earlier and keeps its folder.
    const ScopedVariable blocked{"XDG_DATA_HOME", home.path() / "blocked"};
    EXPECT_FALSE(holdDocumentsFolder("game", "Tufflo Rescue", rig.engine().console));
    const DesktopDevice unsaved("game", rig.engine().console);
    EXPECT_EQ(unsaved.documentsFolder, home.path() / "blocked/tufflo/game");
    EXPECT_TRUE(rig.printed("could not make the folder"));
}

TEST_F(Desktop, ASecondCopyOfAGameIsRefusedButAnotherGamePlays) {
    // Kept in a variable because the lock lasts as long as this object.
    const std::optional<FolderLock> first =
        holdDocumentsFolder("game", "Tufflo Rescue", rig.engine().console);
    EXPECT_TRUE(first);
    // Both attempts come from one process, so the lock must also hold between two openings within
    // it; one that belongs to the process as a whole would let the second pass.
    EXPECT_THAT([&] { holdDocumentsFolder("game", "Tufflo Rescue", rig.engine().console); },
                testing::ThrowsMessage<Fault>("Tufflo Rescue is already running; close it first"));
    EXPECT_TRUE(holdDocumentsFolder("other", "Tufflo Park", rig.engine().console));
}

TEST_F(Desktop, AGameThatCannotLockItsLockFileSaysSoAndKeepsASecondCopyOut) {
    // A folder where the lock file belongs cannot be opened for writing as a file could.
    std::filesystem::create_directories(home.path() / "data/tufflo/game/lock");
    const auto held = holdDocumentsFolder("game", "Tufflo Rescue", rig.engine().console);
    EXPECT_TRUE(held);
    EXPECT_TRUE(rig.printed("could not lock"));
    EXPECT_THROW(holdDocumentsFolder("game", "Tufflo Rescue", rig.engine().console), Fault);
}

TEST_F(Desktop, EveryModeAndEditionHasItsOwnDocuments) {
    EXPECT_EQ(device.documentsFolder, home.path() / "data/tufflo/game");
    EXPECT_EQ(folderNameOf({.APP_MODE = "TJog"}), "tufflo-jog");
    EXPECT_EQ(folderNameOf({.APP_MODE = "ZG", .APP_PLUS = 2}), "zorbi-glido-plus2");
}

}  // namespace
}  // namespace tufflo::test

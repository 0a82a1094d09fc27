/*
 * Checks who is refused a FolderLock on a folder, how fast, and when the lock is free again. The
 * fixture's `tryLock` makes one attempt and gives back its error, and `holdElsewhere` forks a
 * process that locks only the file named "lock". The tests then delete, replace or plant things at
 * that name, because the exclusion between two FolderLocks must not rest on that file alone.
 */
#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "engine/storage/files.h"
#include "support/documents_test.h"

namespace tufflo::test {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct FolderLockTest : DocumentsTest {
    const fs::path lockFile = documents / "lock";

    /// The error of taking the lock, none when it was taken; and it says how long that took.
    std::optional<std::error_code> tryLock(Clock::duration* took = nullptr) const {
        const auto start = Clock::now();
        std::optional<std::error_code> error;
        try {
            // Lives only until the end of the try block, so a lock that was taken is given up
            // again before the function returns. A successful attempt thus leaves the folder free
            // for the next one.
            const FolderLock lock(documents);
        } catch (const std::system_error& refused) {
            error = refused.code();
        }
        if (took) *took = Clock::now() - start;
        return error;
    }

    /// Another process that holds the lock file as programs that wait for their locks do, until it is killed.
    pid_t holdElsewhere() const {
        // Tells the parent when the child has the lock: the child closes its writing end only
        // after flock has returned. The caller must kill the child and wait for it.
        int ready[2];
        EXPECT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            alarm(10);  // should the test itself be killed
            // The descriptor is never closed here. The lock stays until the process ends, when the
            // kernel closes it.
            const int descriptor = ::open(lockFile.c_str(), O_RDONLY | O_CREAT, S_IRUSR | S_IWUSR);
            ::flock(descriptor, LOCK_EX);
            ::close(ready[1]);
            for (;;) ::pause();
        }
        ::close(ready[1]);
        char nothing = 0;
        // Blocks until no writing end is open, then gives 0 for the end of the pipe. The parent
        // had to close its own writing end first, or this read would wait for ever.
        EXPECT_EQ(::read(ready[0], &nothing, 1), 0);
        ::close(ready[0]);
        return child;
    }
};

const std::error_code kHeldElsewhere = std::make_error_code(std::errc::operation_would_block);

TEST_F(FolderLockTest, ASecondLockIsRefusedAtOnceUntilTheFirstIsGone) {
    // An optional, so that `reset` can release the lock in the middle of the test.
    std::optional<FolderLock> first(std::in_place, documents);
    Clock::duration took{};
    EXPECT_EQ(tryLock(&took), kHeldElsewhere);
    EXPECT_LT(took, 100ms);
    first.reset();
    EXPECT_EQ(tryLock(), std::nullopt);
    EXPECT_EQ(readFile(lockFile), "");
}

// A cleaner, or a player tidying up, may take the lock file away or put another in its place while a game
// runs.
TEST_F(FolderLockTest, ASecondLockIsRefusedWhateverBecomesOfTheLockFile) {
    const struct {
        const char* becomes;
        void (*change)(const fs::path& lockFile);
    } cases[]{
        {"deleted", [](const fs::path& lockFile) { fs::remove(lockFile); }},
        {"replaced", [](const fs::path& lockFile) { writeFileAtomically(lockFile, ""); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.becomes);
        const FolderLock first(documents);
        each.change(lockFile);
        // False after the deletion and true after the replacement. The refused attempt must leave
        // either state as it found it, so it may not create the file before it knows that it has
        // the folder.
        const bool kept = fs::exists(lockFile);
        EXPECT_EQ(tryLock(), kHeldElsewhere);
        // A copy that is turned away makes nothing.
        EXPECT_EQ(fs::exists(lockFile), kept);
    }
}

TEST_F(FolderLockTest, AnotherProgramsLockHoldsNothingUpAndDiesWithIt) {
    const pid_t other = holdElsewhere();
    Clock::duration took{};
    EXPECT_EQ(tryLock(&took), kHeldElsewhere);
    EXPECT_LT(took, 100ms);

    ::kill(other, SIGKILL);
    int outcome = 0;
    ::waitpid(other, &outcome, 0);
    // Waiting for the child first matters: only once it has ended are its descriptors surely
    // closed and its lock gone.
    ASSERT_TRUE(WIFSIGNALED(outcome));
    EXPECT_EQ(tryLock(), std::nullopt);
}

// A flock lock belongs to the open file, which a forked child shares. If the descriptor outlived
// exec, the sleeping program would go on holding the lock after `lock.reset()`.
TEST_F(FolderLockTest, AProgramStartedWhileItIsHeldDoesNotKeepIt) {
    std::optional<FolderLock> lock(std::in_place, documents);
    int started[2];
    // With O_CLOEXEC the child's writing end closes when exec succeeds, so the read below returns
    // 0 at the moment when inherited descriptors marked that way are gone.
    ASSERT_EQ(::pipe2(started, O_CLOEXEC), 0);
    const pid_t program = fork();
    if (program == 0) {
        ::execl("/bin/sleep", "sleep", "10", nullptr);
        ::_exit(127);
    }
    // The pipe ends when the program has started.
    ::close(started[1]);
    char nothing = 0;
    EXPECT_EQ(::read(started[0], &nothing, 1), 0);
    ::close(started[0]);
    lock.reset();
    EXPECT_EQ(tryLock(), std::nullopt);
    ::kill(program, SIGKILL);
    ::waitpid(program, nullptr, 0);
}

// Earlier versions lock the file alone; whatever lies in its place keeps out only those.
TEST_F(FolderLockTest, WhatLiesInTheLockFilesPlaceIsNeitherFollowedNorChangedNorLetsASecondCopyIn) {
    const fs::path elsewhere = documents / "elsewhere";
    const auto refused = [](std::errc code) { return std::make_optional(std::make_error_code(code)); };
    struct Case {
        const char* what;
        std::function<void()> place;
        // What `lockFileTrouble()` must report while the lock itself is still taken; nullopt where
        // the file could be used as usual.
        std::optional<std::error_code> lockFileTrouble;
    };
    const std::vector<Case> cases{
        {"an old lock file", [&] { writeFileAtomically(lockFile, "kept\n"); }, std::nullopt},
        {"a link", [&] { fs::create_symlink(elsewhere, lockFile); },
         refused(std::errc::too_many_symbolic_link_levels)},
        {"a dangling link", [&] { fs::remove(elsewhere), fs::create_symlink(elsewhere, lockFile); },
         refused(std::errc::too_many_symbolic_link_levels)},
        {"a hard link", [&] { fs::create_hard_link(elsewhere, lockFile); },
         refused(std::errc::invalid_argument)},
        {"a FIFO", [&] { ::mkfifo(lockFile.c_str(), S_IRUSR | S_IWUSR); },
         refused(std::errc::invalid_argument)},
        {"a folder", [&] { fs::create_directory(lockFile); }, refused(std::errc::is_a_directory)},
    };
    // Looks at the name itself and not through a link, and gives nullopt for whatever is no
    // regular file. Reading a FIFO here could block the test.
    const auto contentOf = [](const fs::path& path) {
        return fs::is_regular_file(fs::symlink_status(path)) ? std::make_optional(readFile(path))
                                                             : std::nullopt;
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        fs::remove_all(lockFile);
        // Written anew for each case, since the dangling link's case deletes it.
        writeFileAtomically(elsewhere, "the player's\n");
        each.place();
        const auto before = std::pair(contentOf(lockFile), contentOf(elsewhere));
        const auto start = Clock::now();
        const FolderLock first(documents);
        // Opening a FIFO for reading normally waits for a writer, so a plain open would hang in
        // that case.
        EXPECT_LT(Clock::now() - start, 100ms);
        const auto& trouble = first.lockFileTrouble();
        EXPECT_EQ(trouble ? std::make_optional(trouble->code()) : std::nullopt, each.lockFileTrouble);
        // Holds also in the cases where the lock file was of no use, so something other than that
        // file must keep the second copy out.
        EXPECT_EQ(tryLock(), kHeldElsewhere);
        EXPECT_EQ(std::pair(contentOf(lockFile), contentOf(elsewhere)), before);
    }
}

}  // namespace
}  // namespace tufflo::test

/*
 * Runs JsonFile against real files in scratch folders and checks both what `write` returns and
 * what then lies on the disk. The usual path is to plant a file, build a JsonFile on it, change
 * `content()`, call `write()` and read the result back through a second JsonFile. A damaged file
 * is set aside under another name and saving goes on, whereas a file that cannot be read stays in
 * place and turns saving off. Answers of unusual file systems are put in through NamingCalls and
 * SavingCalls; other failures come from FullDisk, a memory limit or folder rights.
 */
#include "engine/storage/json_file.h"

#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <optional>

#include "engine/storage/files.h"
#include "support/documents_test.h"
#include "support/full_disk.h"
#include "support/sparse_file.h"

namespace tufflo::test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// Many tests count the entries of `documents`: with the store alone in it, a count of 1 shows that
// neither a draft nor a damaged copy was left behind. `elsewhere` holds the files that links lead
// to.
struct JsonFileTest : DocumentsTest {
    const fs::path path = documents / "kept.json";
    /// Another folder of the player's.
    const ScratchFolder elsewhere;
};

/// Leaves a socket at the path, which nobody answers.
void listenAt(const fs::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // Copies at most one byte less than the array holds. The array starts zeroed, so the path
    // stays terminated, though a longer one would be cut short.
    path.string().copy(address.sun_path, sizeof address.sun_path - 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    ::close(socket);
}

/// Leaves a link at the path to a device of the test's own: a store that is wrongly taken for a file of its
/// own must never rename or replace the machine's /dev/null. Without the right to make one, which root has,
/// the link goes to /dev/null itself, which such a user cannot rename.
void linkToADevice(const fs::path& path, const fs::path& elsewhere) {
    const fs::path device = elsewhere / "null";
    if (::mknod(device.c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0) {
        fs::create_symlink(device, path);
    } else if (::geteuid() != 0) {
        fs::create_symlink("/dev/null", path);
    } else {
        ::mkfifo(device.c_str(), 0600);
        // Root may be refused mknod too, and root could rename /dev/null. The link then leads to a
        // FIFO in the test's own folder, which is no regular file either.
        fs::create_symlink(device, path);
    }
}

// Counts only what lies directly in the folder; a link counts as one entry wherever it leads.
std::size_t entriesIn(const fs::path& folder) {
    return std::distance(fs::directory_iterator(folder), {});
}

/// Every name in the folder, with what the file holds or where the link leads.
std::map<std::string, std::string> listing(const fs::path& folder) {
    std::map<std::string, std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // The link is asked for first, because reading its path would follow it and show the
        // target's content instead.
        names[entry.path().filename()] =
            entry.is_symlink() ? "-> " + fs::read_symlink(entry).string() : readFile(entry.path());
    }
    return names;
}

/// How a file system answers that cannot make a file without a name.
template <int kError>
int cannotOpenUnnamed(const char* /*folder*/) {
    // The comma sets errno and then yields -1, as a failing system call does. The error is a
    // template argument because a plain function pointer, which SavingCalls takes, can carry no
    // captured value.
    return errno = kError, -1;
}

TEST_F(JsonFileTest, StartsEmptyAndMakesItsFolderWithoutAWord) {
    const fs::path nested = documents / "not" / "yet" / "kept.json";
    JsonFile file(nested, console);
    EXPECT_EQ(file.content(), Json::object());

    file.content()["name"] = "Zoë";
    EXPECT_TRUE(file.write());
    // A second JsonFile reads from the disk, so this shows what was saved and not what `file`
    // still has in memory.
    EXPECT_EQ(JsonFile(nested, console).content().at("name"), "Zoë");
    EXPECT_THAT(printed, testing::IsEmpty());
}

TEST_F(JsonFileTest, KeepsEachDamagedFileBesideTheNewOneAndTheEarlierOnes) {
    // Well-formed JSON, but nested 100,000 arrays deep. Code that calls itself once for each
    // level, in parsing or in destroying the result, could run out of stack.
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
    // The earlier damaged files stay in the folder from round to round, so the names must go up:
    // "kept.json.damaged" for the first, "kept.json.damaged-2" for the second and
    // "kept.json.damaged-8" for the last.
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
        // Compared inside EXPECT_TRUE, so that a failure does not print the 200,000 brackets of
        // the last case.
        EXPECT_TRUE(readFile(documents / kept) == damaged);
        EXPECT_THAT(printed, Mentions(kept));
    }
    EXPECT_TRUE(readFile(documents / "kept.json.damaged") == cases.front());
}

TEST_F(JsonFileTest, AFileLargerThanAnyStoreIsKeptAsDamagedWithoutBeingRead) {
    // One byte over the limit is enough to be refused. Being sparse, the file has that size
    // without its bytes being written out.
    makeSparseFile(path, JsonFile::kLargest + 1);

    JsonFile file(path, console);
    EXPECT_EQ(file.content(), Json::object());
    EXPECT_THAT(printed, ElementsAre(AllOf(HasSubstr("more than 64 MiB"), HasSubstr("kept as"))));
    // The temporary copy is what `+=` changes; `path` is const. Unlike `/=`, it appends without a
    // separator, which gives "kept.json.damaged".
    EXPECT_EQ(fs::file_size(fs::path(path) += ".damaged"), JsonFile::kLargest + 1);
    file.content()["best"] = 2;
    EXPECT_TRUE(file.write());
    EXPECT_EQ(JsonFile(path, console).content().at("best"), 2);
}

/// The number of bytes that this process's address space spans.
std::size_t addressSpace() {
    std::size_t pages = 0;
    // The first number in statm is the total size in pages, so 1,000 pages of 4,096 bytes come to
    // 4,096,000 bytes.
    std::ifstream("/proc/self/statm") >> pages;
    return pages * ::sysconf(_SC_PAGESIZE);
}

/// Reads the file with only `more` bytes of memory beyond what the process has taken yet, says on the
/// standard error what the console hears, and ends: with 0 when the content is empty and, if `unsaved`, not
/// saved.
[[noreturn]] void readWithLittleMemory(const fs::path& path, std::size_t more = std::size_t{24} << 20,
                                       bool unsaved = true) {
    // RLIMIT_AS bounds the whole address space, so what is in use already has to be added. The
    // default of `more`, 24 << 20, is 24 MiB. The limit stays for the rest of the process, which
    // is why this runs only in a death test's child.
    const rlimit little{addressSpace() + more, RLIM_INFINITY};
    ::setrlimit(RLIMIT_AS, &little);
    // Lines go to the standard error because EXPECT_EXIT matches its pattern against what the
    // child writes there.
    const JsonFile file(
        path, Console([](std::string_view line) { std::fputs(fmt::format("{}\n", line).c_str(), stderr); }));
    // With `unsaved` false, `write` is not even called, and only the empty content counts. _Exit
    // leaves without running destructors or exit handlers, so nothing after this point can change
    // the exit code.
    std::_Exit(file.content().empty() && !(unsaved && file.write()) ? 0 : 1);
}

TEST_F(JsonFileTest, AStoreThatTheMemoryCannotHoldIsLeftAsItIs) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer takes a failed allocation for a fault";
#endif
    // Both cases run with 24 MiB to spare. The first file is as large as a store may be, 64 MiB,
    // and cannot even be read in. The second, of about 8 MiB, fits as text, but its some four
    // million numbers do not fit once each is a JSON value.
    const struct {
        const char* fails;
        void (*make)(const fs::path& path);
    } cases[]{
        {"reading", [](const fs::path& path) { makeSparseFile(path, JsonFile::kLargest); }},
        // Parsed, it takes eight times as much as it is long, and more.
        {"parsing",
         [](const fs::path& path) {
             std::string numbers = "[0";
             while (numbers.size() < (std::size_t{8} << 20)) numbers += ",0";
             writeFileAtomically(path, numbers + "]");
         }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.fails);
        each.make(path);
        const std::uintmax_t size = fs::file_size(path);
        // The statement runs in a child process, so the memory limit does not reach the test that
        // goes on here.
        EXPECT_EXIT(readWithLittleMemory(path), testing::ExitedWithCode(0),
                    "could not read .*: Cannot allocate memory; playing on without saving");
        EXPECT_EQ(fs::file_size(path), size);
        // A lack of memory says nothing about the file, so it must not be set aside as damaged: no
        // second name may appear.
        EXPECT_EQ(entriesIn(documents), 1);
    }
}

// What is built of a file that holds no store is taken apart again. The library's own way of doing that takes
// as much memory again as the largest array, and ends the program when that is not to be had.
TEST_F(JsonFileTest, AFileThatHoldsNoStoreIsSetAsideOrLeftAsItIsWhateverMemoryIsLeft) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer takes a failed allocation for a fault";
#endif
    std::string numbers = "[0";
    while (numbers.size() < (std::size_t{2} << 20)) numbers += ",0";
    // The first text parses completely and is then rejected for being an array. The second fails
    // at its very end, when a large array has already been built and must be taken apart.
    for (const std::string& text : {numbers + "]", numbers}) {
        SCOPED_TRACE(text.back() == ']' ? "an array" : "an array that does not end");
        // Sixteen limits from 4 to 64 MiB for each text, so that memory runs out at different
        // points: while reading, while parsing, or not at all.
        for (std::size_t more = 4; more <= 64; more += 4) {
            SCOPED_TRACE(fmt::format("{} MiB", more));
            writeFileAtomically(path, text);
            // The empty pattern matches any output, because the message depends on where memory
            // ran out. The exit code is the real check: a child that aborts does not end with 0.
            EXPECT_EXIT(readWithLittleMemory(path, more << 20, false), testing::ExitedWithCode(0), "");
            const fs::path damaged = fs::path(path) += ".damaged";
            // Either outcome is allowed, set aside or left in place, but the whole file must still
            // be there.
            EXPECT_EQ(fs::file_size(fs::exists(damaged) ? damaged : path), text.size());
            fs::remove(damaged);
        }
    }
}

TEST_F(JsonFileTest, AFileThatCannotBeReadIsLeftAsItIsAndNothingIsSavedOverIt) {
    // All stop root too.
    const struct {
        const char* trouble;
        // Puts something at `path` that is there but cannot be read as a store. /proc/self/mem
        // opens like a file, yet reading it from the start fails, as nothing is mapped at address
        // zero.
        void (*make)(const fs::path& path, const fs::path& elsewhere);
    } cases[]{
        {"a folder in its place", [](const fs::path& path, const fs::path&) { fs::create_directory(path); }},
        {"an input/output error",
         [](const fs::path& path, const fs::path&) { fs::create_symlink("/proc/self/mem", path); }},
        {"a link to nothing", [](const fs::path& path,
                                 const fs::path&) { fs::create_symlink(path.parent_path() / "gone", path); }},
        {"a link to a device", linkToADevice},
        {"a FIFO", [](const fs::path& path, const fs::path&) { ::mkfifo(path.c_str(), 0600); }},
        {"a socket", [](const fs::path& path, const fs::path&) { listenAt(path); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.trouble);
        printed.clear();
        // Removes a link itself and not its target, and also the empty folder that the first case
        // made.
        fs::remove(path);
        each.make(path, elsewhere.path());
        // Taken without following links, so a link that was replaced by a regular file would show
        // up as a change of type.
        const fs::file_status before = fs::symlink_status(path);

        JsonFile file(path, console);
        EXPECT_EQ(file.content(), Json::object());
        file.content()["best"] = 2;
        // Must fail although the folder can be written: saving would put a new file where
        // something unread lies.
        EXPECT_FALSE(file.write());
        EXPECT_EQ(fs::symlink_status(path).type(), before.type());
        EXPECT_EQ(std::distance(fs::directory_iterator(documents), {}), 1);
        EXPECT_THAT(printed, testing::ElementsAre(testing::AllOf(testing::HasSubstr("could not read"),
                                                                 testing::HasSubstr("without saving"))));
    }
}

TEST_F(JsonFileTest, ADraftIsNeverWrittenThroughWhatLiesAtItsName) {
    const fs::path theirs = elsewhere.path() / ".profile";
    const struct {
        const char* planted;
        // Plants something at "kept.json.new", the name of the game's own draft. Simply opening
        // that name for writing would change the player's file through either kind of link, create
        // it through the dangling one, and wait for a reader at the FIFO.
        void (*plant)(const fs::path& theirs, const fs::path& draft);
    } cases[]{
        {"a link", [](const fs::path& theirs, const fs::path& draft) { fs::create_symlink(theirs, draft); }},
        {"a hard link",
         [](const fs::path& theirs, const fs::path& draft) { fs::create_hard_link(theirs, draft); }},
        {"a link to nothing",
         [](const fs::path& theirs, const fs::path& draft) {
             fs::remove(theirs);
             fs::create_symlink(theirs, draft);
         }},
        {"a FIFO", [](const fs::path& /*theirs*/, const fs::path& draft) { ::mkfifo(draft.c_str(), 0600); }},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.planted);
        // Restored for each case, since the dangling link's case deletes it.
        writeFileAtomically(theirs, "export PATH\n");
        each.plant(theirs, fs::path(path) += ".new");

        JsonFile file(path, console);
        file.content()["best"] = 3;
        EXPECT_TRUE(file.write());
        EXPECT_EQ(JsonFile(path, console).content().at("best"), 3);
        // Only the store is left, so what was planted at the draft's name is gone as well.
        EXPECT_EQ(entriesIn(documents), 1);
        if (fs::exists(theirs)) {
            EXPECT_EQ(readFile(theirs), "export PATH\n");
        } else {
            // Reached when the link led to nothing. A draft written through it would have created
            // the file in this folder.
            EXPECT_EQ(entriesIn(elsewhere.path()), 0);
        }
        fs::remove(path);
    }
}

TEST_F(JsonFileTest, ALinkedStoreIsWrittenWhereItLeadsAndStaysALink) {
    const fs::path synced = elsewhere.path() / "kept.json";
    const struct {
        const char* stored;
        // What `content()` must give: the stored object, or an empty one when the text is no JSON.
        Json read;
    } cases[]{{R"({"best": 1})", {{"best", 1}}}, {"damaged", Json::object()}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.stored);
        printed.clear();
        fs::remove(path);
        writeFileAtomically(synced, each.stored);
        fs::create_symlink(synced, path);

        JsonFile file(path, console);
        EXPECT_EQ(file.content(), each.read);
        file.content()["best"] = 2;
        EXPECT_TRUE(file.write());
        EXPECT_TRUE(fs::is_symlink(path));
        // Read at the link's target, which proves that the save went there and did not merely
        // replace the link.
        EXPECT_EQ(JsonFile(synced, console).content().at("best"), 2);
        EXPECT_EQ(entriesIn(documents), 1);
        // The damaged copy belongs beside the target and not beside the link: the second case
        // leaves two entries here, while `documents` still has one.
        EXPECT_EQ(entriesIn(elsewhere.path()), fs::exists(synced.string() + ".damaged") ? 2 : 1);
    }
    EXPECT_EQ(readFile(synced.string() + ".damaged"), "damaged");
}

// A player may lead the store's link to the name that the game gives its own drafts, or through a link there.
TEST_F(JsonFileTest, ALinkedStoreIsSavedAlsoWhereItLeadsToOrThroughTheDraftsName) {
    const fs::path draftName = fs::path(path) += ".new";
    const fs::path synced = elsewhere.path() / "kept.json";
    const struct {
        const char* way;
        // The regular file at the end of the links. In the first case it is "kept.json.new"
        // itself; in the second that name is a link that leads on to `synced`.
        fs::path kept;
        fs::path leadsTo;
    } cases[]{
        {"to the draft's name", draftName, draftName},
        {"through the draft's name", synced, synced},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.way);
        writeFileAtomically(each.kept, R"({"best": 1})");
        // Skipped in the first case, where the draft's name holds the store itself and cannot also
        // be a link.
        if (each.kept != draftName) fs::create_symlink(each.leadsTo, draftName);
        fs::create_symlink(draftName, path);
        // Saved twice, each time by a new JsonFile, because the second save has to cope with
        // whatever the first made of the links.
        for (const int best : {2, 3}) {
            JsonFile file(path, console);
            file.content()["best"] = best;
            EXPECT_TRUE(file.write());
        }
        EXPECT_EQ(JsonFile(path, console).content().value("best", 0), 3);
        // `read_symlink` goes one step and `canonical` goes to the end, so together they show that
        // both parts of the chain are as they were.
        EXPECT_EQ(fs::read_symlink(path), draftName);
        EXPECT_EQ(fs::canonical(draftName), each.kept);
        EXPECT_EQ(entriesIn(documents), 2);
        EXPECT_EQ(entriesIn(elsewhere.path()), each.kept == synced ? 1 : 0);
        EXPECT_THAT(printed, testing::IsEmpty());
        // Not all three names exist in both cases; removing one that does not exist is no error.
        for (const fs::path& name : {path, draftName, synced}) fs::remove(name);
    }
}

TEST_F(JsonFileTest, AFileSystemThatCannotSyncAFileStillSavesAndOneThatFailsSavesNothing) {
    const struct {
        const char* answer;
        // Called in place of the real sync. The unary plus in the table turns each lambda into a
        // plain function pointer.
        int (*sync)(int descriptor);
        // True where the answer means that syncing is not supported, so the save goes ahead
        // without it. EIO and ENOSPC mean that the data may not have reached the disk, so the old
        // file must stay.
        bool saved;
    } cases[]{
        {"EINVAL", +[](int) { return errno = EINVAL, -1; }, true},
        {"EOPNOTSUPP", +[](int) { return errno = EOPNOTSUPP, -1; }, true},
        {"ENOSYS", +[](int) { return errno = ENOSYS, -1; }, true},
        {"EIO", +[](int) { return errno = EIO, -1; }, false},
        {"ENOSPC", +[](int) { return errno = ENOSPC, -1; }, false},
    };
    const fs::path synced = elsewhere.path() / "kept.json";
    // Every answer is tried with the store in its own place and behind a link, ten rounds in all.
    // The direct rounds come first, while `elsewhere` is still empty, so its count is 0 there.
    for (const bool linked : {false, true}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(fmt::format("{}{}", each.answer, linked ? ", linked" : ""));
            fs::remove(path);
            const fs::path stored = linked ? synced : path;
            writeFileAtomically(stored, R"({"best": 1})");
            if (linked) fs::create_symlink(synced, path);

            JsonFile file(path, console, NamingCalls::system(),
                          {.sync = each.sync, .openUnnamed = SavingCalls::system().openUnnamed});
            file.content()["best"] = 2;
            EXPECT_EQ(file.write(), each.saved);
            // A refused save leaves 1, the value planted above, and the counts below show that its
            // draft was cleared away too.
            EXPECT_EQ(JsonFile(stored, console).content().at("best"), each.saved ? 2 : 1);
            EXPECT_EQ(entriesIn(documents), 1);
            EXPECT_EQ(entriesIn(elsewhere.path()), linked ? 1 : 0);
        }
    }
}

/// A synced folder of the player's, into which the store is a link, with files of the player's beside the
/// store: some of the names that a draft could take, one of them in the very form of the game's own, and a
/// link of the player's at the game's own draft name.
struct LinkedStoreTest : JsonFileTest {
    const fs::path synced = elsewhere.path() / "kept.json";
    // The listing taken at the end of SetUp, with the store holding 1. The tests compare whole
    // listings with it, so an added, lost or changed name is noticed.
    std::map<std::string, std::string> before;

    void SetUp() override {
        // The store first: written as the game's own, its draft would take the place of the player's.
        writeFileAtomically(synced, storing(1));
        for (const char* name : {"kept.json.new", "kept.json.tmp", "kept.json~", ".kept.json.swp",
                                 ".kept.json.new", ".kept.json.0123456789abcdef.new"}) {
            writeFileAtomically(elsewhere.path() / name, fmt::format("the player's {}\n", name));
        }
        fs::create_symlink(elsewhere.path() / "kept.json.tmp", elsewhere.path() / "kept.json.bak");
        fs::create_symlink(synced, path);
        // This link lies in `documents`, at the game's own draft name, and leads to one of the
        // player's files. A draft written through it would overwrite that file.
        fs::create_symlink(elsewhere.path() / "kept.json.new", fs::path(path) += ".new");
        before = listing(elsewhere.path());
        // The store, six files of the player's and one link. The other two links are in
        // `documents` and do not count here.
        ASSERT_EQ(before.size(), 8U);
    }

    /// The store's file, as the game writes it.
    static std::string storing(int best) { return fmt::format("{{\n\t\"best\": {}\n}}\n", best); }

    /// What the folder should hold once the store holds `best`.
    std::map<std::string, std::string> holding(int best) const {
        // Works on a copy, so `before` stays the same for later calls; only the store's entry
        // differs.
        auto expected = before;
        expected["kept.json"] = storing(best);
        return expected;
    }
};

/// The file systems that can make a file without a name, and those that answer as some cannot.
const struct {
    const char* fileSystem;
    int (*openUnnamed)(const char* folder);
} kUnnamedFiles[]{
    {"this one", SavingCalls::system().openUnnamed},
    {"EOPNOTSUPP", cannotOpenUnnamed<EOPNOTSUPP>},
    {"EISDIR", cannotOpenUnnamed<EISDIR>},
    {"EINVAL", cannotOpenUnnamed<EINVAL>},
};

TEST_F(LinkedStoreTest, NothingBesideALinkedStoreIsTouchedNorLeft) {
    for (const auto& each : kUnnamedFiles) {
        SCOPED_TRACE(each.fileSystem);
        const SavingCalls calls{.sync = ::fsync, .openUnnamed = each.openUnnamed};
        // Repeated saves would show a draft that piles up or a name that is taken only from the
        // second save on.
        for (const int best : {2, 3, 4}) {
            JsonFile file(path, console, NamingCalls::system(), calls);
            file.content()["best"] = best;
            EXPECT_TRUE(file.write());
            EXPECT_EQ(listing(elsewhere.path()), holding(best));
            EXPECT_TRUE(fs::is_symlink(path));
            // SetUp left two links here. The one at the draft's name is gone after a save, and the
            // store's own stays.
            EXPECT_EQ(entriesIn(documents), 1);
        }
    }

    // Any other failure to make the draft is a failed save, which changes nothing.
    JsonFile file(path, console, NamingCalls::system(),
                  {.sync = ::fsync, .openUnnamed = cannotOpenUnnamed<EACCES>});
    file.content()["best"] = 5;
    EXPECT_FALSE(file.write());
    // Still 4, the last value that the loop saved.
    EXPECT_EQ(listing(elsewhere.path()), holding(4));
    EXPECT_EQ(entriesIn(documents), 1);
}

TEST_F(LinkedStoreTest, CrashesWhileALinkedStoreIsSavedLeaveNoDraftsToPileUp) {
    for (const auto& each : kUnnamedFiles) {
        SCOPED_TRACE(each.fileSystem);
        // Each save stops the program once the draft is written, before it is put in place.
        const SavingCalls crashing{.sync = +[](int) -> int { ::_exit(0); }, .openUnnamed = each.openUnnamed};
        // Stays 1 through all the crashes, since none of these saves gets as far as replacing the
        // store.
        const int best = 1;
        for (int crash = 1; crash <= 3; ++crash) {
            if (const pid_t child = ::fork(); child == 0) {
                JsonFile file(path, console, NamingCalls::system(), crashing);
                file.content()["best"] = 9;
                // Does not return when the save reaches its sync, which ends the child with 0. If
                // it does return, the child exits with 1 and the check in the parent fails.
                file.write();
                ::_exit(1);
            } else {
                int status = -1;
                ::waitpid(child, &status, 0);
                // A status of 0 means a normal exit with code 0, so the crash happened at the sync
                // and nowhere else.
                ASSERT_EQ(status, 0);
            }
            auto now = listing(elsewhere.path());
            for (const auto& [name, held] : holding(best)) {
                EXPECT_EQ(now[name], held) << name;
                // Takes away each expected name, so that only leftovers of the crashed saves
                // remain to be counted. A name that was lost is caught just before, where `[]`
                // gives an empty text for it.
                now.erase(name);
            }
            // At most the draft of the last crash.
            EXPECT_LE(now.size(), 1U);
        }
        JsonFile file(path, console, NamingCalls::system(),
                      {.sync = ::fsync, .openUnnamed = each.openUnnamed});
        file.content()["best"] = 2;
        EXPECT_TRUE(file.write());
        // An exact match, so the first save that succeeds must also clear away the draft that the
        // last crash may have left.
        EXPECT_EQ(listing(elsewhere.path()), holding(2));
        EXPECT_EQ(entriesIn(documents), 1);
        // As it was before this file system's crashes.
        JsonFile reset(path, console);
        reset.content()["best"] = 1;
        EXPECT_TRUE(reset.write());
    }
}

TEST_F(JsonFileTest, ASavedFileKeepsTheRightsThatThePlayerGaveIt) {
    const fs::path synced = elsewhere.path() / "kept.json";
    writeFileAtomically(synced, R"({"best": 1})");
    // Readable by the group as well. A save puts a new file in the old one's place, so these
    // rights survive only if they are carried over.
    fs::permissions(synced, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(synced, path);

    JsonFile file(path, console);
    file.content()["best"] = 2;
    EXPECT_TRUE(file.write());
    EXPECT_EQ(JsonFile(synced, console).content().at("best"), 2);
    EXPECT_EQ(fs::status(synced).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(JsonFileTest, ALinkIntoAFolderThatCannotBeWrittenIsReadAndLeftAsItIs) {
    // Root passes over the folder's rights, so the save would succeed and the test would fail.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write into any folder";
    const fs::path synced = elsewhere.path() / "kept.json";
    writeFileAtomically(synced, R"({"best": 1})");
    fs::create_symlink(synced, path);
    // Without the right to write, no file can be created or renamed in the folder, though the
    // store in it can still be read.
    fs::permissions(elsewhere.path(), fs::perms::owner_write, fs::perm_options::remove);

    JsonFile file(path, console);
    EXPECT_EQ(file.content().at("best"), 1);
    file.content()["best"] = 2;
    EXPECT_FALSE(file.write());
    // Given back before the remaining checks, so that the scratch folder's content can be removed
    // afterwards.
    fs::permissions(elsewhere.path(), fs::perms::owner_write, fs::perm_options::add);
    EXPECT_TRUE(fs::is_symlink(path));
    EXPECT_EQ(readFile(synced), R"({"best": 1})");
    EXPECT_THAT(printed, testing::ElementsAre(testing::AllOf(testing::HasSubstr("cannot save"),
                                                             testing::HasSubstr("without saving"))));
}

TEST_F(JsonFileTest, ADamagedFileIsKeptWhereTheFileSystemCannotRenameWithoutReplacing) {
    const struct {
        const char* fileSystem;
        // Two calls: the first renames without replacing, the second makes a hard link. The first
        // case fails only the rename, so linking is still open; the second case fails both.
        NamingCalls calls;
    } cases[]{
        {"without the flag", {+[](const char*, const char*) { return errno = EINVAL, -1; }, ::link}},
        {"without the call, nor hard links",
         {+[](const char*, const char*) { return errno = ENOSYS, -1; },
          +[](const char*, const char*) { return errno = EPERM, -1; }}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.fileSystem);
        printed.clear();
        // Takes the first name for damaged files, so the new one has to go to ".damaged-2" without
        // replacing this.
        writeFileAtomically(fs::path(path) += ".damaged", "earlier");
        writeFileAtomically(path, "damaged");

        // Renaming as a file system does that cannot rename without replacing, and may not make a second
        // name.
        JsonFile file(path, console, each.calls);
        EXPECT_EQ(file.content(), Json::object());
        EXPECT_TRUE(file.write());
        EXPECT_EQ(readFile(fs::path(path) += ".damaged"), "earlier");
        EXPECT_EQ(readFile(fs::path(path) += ".damaged-2"), "damaged");
        EXPECT_THAT(printed, Mentions("kept as"));
        // The new store and the two damaged files; no helper name may remain.
        EXPECT_EQ(entriesIn(documents), 3);
        // Frees the name again, so that the next case also ends at ".damaged-2" with three
        // entries.
        fs::remove(fs::path(path) += ".damaged-2");
    }

    // Any other failure is no file system's way, and is not worked around.
    writeFileAtomically(path, "damaged");
    const JsonFile unkept(path, console, {+[](const char*, const char*) { return errno = EIO, -1; }, ::link});
    // The damaged file could not be set aside, so writing must be refused: it would replace the
    // only copy of it.
    EXPECT_FALSE(unkept.write());
    EXPECT_EQ(readFile(path), "damaged");
}

TEST_F(JsonFileTest, AFullDiskLeavesTheFileAndTheContentAsTheyWere) {
    writeFileAtomically(path, R"({"best": 1})");
    JsonFile file(path, console);
    file.content()["best"] = 2;

    // The disk is full only inside this lambda. `write` has its result before `full` is destroyed,
    // and the checks below run with room again.
    const bool written = [&] {
        const FullDisk full;
        return file.write();
    }();
    EXPECT_FALSE(written);
    EXPECT_THAT(printed, Mentions("could not save"));
    EXPECT_EQ(readFile(path), R"({"best": 1})");
    EXPECT_EQ(std::distance(fs::directory_iterator(documents), {}), 1);

    // The content is not set again: the failed save must have kept the 2 in memory and must not
    // have turned saving off.
    EXPECT_TRUE(file.write());
    EXPECT_EQ(JsonFile(path, console).content().at("best"), 2);
}

TEST_F(JsonFileTest, AFolderThatCannotBeWrittenIsOnlyReportedOnce) {
    // A file in the folder's place stops even root.
    writeFileAtomically(documents / "blocked", "");
    JsonFile file(documents / "blocked" / "kept.json", console);

    EXPECT_FALSE(file.write());
    EXPECT_FALSE(file.write());
    // ElementsAre with one matcher demands exactly one line, so the second failure has to be
    // silent.
    EXPECT_THAT(printed, ElementsAre(HasSubstr("could not save")));
}

TEST_F(JsonFileTest, ASaveThatFailsIsSaidOnceUntilOneSucceeds) {
    JsonFile file(path, console);
    file.content()["name"] = "a name too long for the room left";
    const auto saved = [&](bool full) {
        // Filled only when `full` is true, and destroyed when the call ends, so each save has its
        // own state of the disk.
        std::optional<FullDisk> disk;
        if (full) disk.emplace();
        return file.write();
    };
    const auto couldNotSave = HasSubstr("could not save");

    EXPECT_FALSE(saved(true));
    EXPECT_FALSE(saved(true));
    EXPECT_FALSE(saved(true));
    EXPECT_THAT(printed, ElementsAre(couldNotSave));
    EXPECT_TRUE(saved(false));
    EXPECT_FALSE(saved(true));
    // `printed` is not cleared in between: three failures gave one line, and the failure after the
    // success gave the second.
    EXPECT_THAT(printed, ElementsAre(couldNotSave, couldNotSave));
}

TEST_F(JsonFileTest, ATextThatIsNotUtf8DoesNotCostTheSave) {
    JsonFile file(path, console);
    // The byte C3 opens a two-byte UTF-8 sequence that the text never finishes. The JSON library's
    // `dump` throws on such text by default, which would lose `best` too. How the name itself is
    // saved is left open here.
    file.content() = {{"name", "Zo\xc3"}, {"best", 7}};

    EXPECT_TRUE(file.write());
    EXPECT_EQ(JsonFile(path, console).content().at("best"), 7);
}

}  // namespace
}  // namespace tufflo::test

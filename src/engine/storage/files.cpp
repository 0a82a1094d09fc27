#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/storage/open_file.h"
#include "engine/storage/players_folder.h"
#include "engine/storage/system_call.h"

namespace tufflo {
namespace {

class FileErrors : public std::error_category {
public:
    const char* name() const noexcept override { return "files"; }
    std::string message(int condition) const override {
        switch (static_cast<FileError>(condition)) {
            case FileError::notAPlainFile: return "it is not a plain file";
            case FileError::tooLarge: return "it is too large";
        }
        return "unknown";
    }
};

namespace fs = std::filesystem;

void removeName(const fs::path& path) {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT)
        throw std::system_error(errno, std::generic_category());
}

int renameUnlessTaken(const char* from, const char* to) {
    return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
}

/// Where renaming without replacing is not to be had, a second name followed by the loss of the first never
/// replaces either. Only where even that is refused does a look come first, which leaves a moment in which
/// another program could take the name.
int nameWithoutReplacing(const char* from, const char* to, const NamingCalls& calls) {
    if (calls.renameWithoutReplacing(from, to) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
    if (calls.link(from, to) == 0) return ::unlink(from);
    if (errno == EEXIST || errno == EINTR) return -1;
    struct stat facts {};
    if (::lstat(to, &facts) == 0) errno = EEXIST;
    if (errno != ENOENT) return -1;
    return std::rename(from, to);
}

void replaceInOwnFolder(const fs::path& path, std::string_view content, std::string_view ending,
                        const SavingCalls& calls) {
    // The draft has one name, so that a crash leaves at most one behind, which the next write takes away.
    // Whatever has that name goes before the draft is made, and is never written through: it may be a link
    // to a file of the player's.
    const auto draftPath = fs::path(path) += ending;
    removeName(draftPath);
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    try {
        fill(draft, path, content, calls);
        fs::rename(draftPath, path);
    } catch (const std::system_error&) {
        ::unlink(draftPath.c_str());
        throw;
    }
}

}  // namespace

SavingCalls SavingCalls::system() {
    return {.sync = ::fsync, .openUnnamed = [](const char* folder) {
                return ::open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, S_IRUSR | S_IWUSR);
            }};
}

NamingCalls NamingCalls::system() {
    return {.renameWithoutReplacing = renameUnlessTaken, .link = ::link};
}

std::error_code make_error_code(FileError error) {
    static const FileErrors category;
    return {static_cast<int>(error), category};
}

std::string readFile(const std::filesystem::path& path, std::size_t largest) {
    // Opening a FIFO waits for a writer, unless it is told not to.
    const OpenFile file(keptAt(path), O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
    const std::size_t size = file.plainFileSize();
    if (size > largest) throw std::system_error(FileError::tooLarge);
    file.stopWaiting();
    return file.readAll(size, largest);
}

std::filesystem::path keptAt(const std::filesystem::path& path) {
    if (!std::filesystem::is_symlink(path)) return path;
    return std::filesystem::canonical(path);
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view content, const Draft& draft,
                         const SavingCalls& calls) {
    const auto file = fs::absolute(path);
    fs::create_directories(file.parent_path());
    const OpenFile folder(file.parent_path(), O_RDONLY | O_DIRECTORY);
    if (draft.note.empty()) {
        replaceInOwnFolder(file, content, draft.ending, calls);
    } else {
        replaceInPlayersFolder(file, content, draft, calls);
    }
    folder.syncIfPossible();
}

std::filesystem::path moveToFreeName(const std::filesystem::path& path, const std::filesystem::path& name,
                                     const NamingCalls& calls) {
    for (int number = 1;; ++number) {
        std::filesystem::path candidate = name;
        if (number > 1) candidate += "-" + std::to_string(number);
        // Asking first would leave a moment in which another program could take the name.
        int result = 0;
        do {
            result = nameWithoutReplacing(path.c_str(), candidate.c_str(), calls);
        } while (result != 0 && errno == EINTR);
        if (result == 0) return candidate;
        if (errno != EEXIST) throw std::system_error(errno, std::generic_category());
    }
}

}  // namespace tufflo

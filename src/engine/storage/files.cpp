#include "engine/storage/files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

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

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor_(checked([&] { return ::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly); })) {}
    explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    /// Throws unless it is a plain file.
    std::size_t plainFileSize() const {
        struct stat facts {};
        checked([&] { return ::fstat(descriptor_, &facts); });
        if (!S_ISREG(facts.st_mode)) throw std::system_error(FileError::notAPlainFile);
        return facts.st_size;
    }

    void stopWaiting() const {
        const int flags = checked([&] { return ::fcntl(descriptor_, F_GETFL); });
        checked([&] { return ::fcntl(descriptor_, F_SETFL, flags & ~O_NONBLOCK); });
    }

    /// Stops with an error past `largest` bytes: a file may hold more than it said, or grow while it is read.
    std::string readAll(std::size_t expected, std::size_t largest) const {
        std::string content;
        content.reserve(expected);
        std::array<char, 16384> buffer{};
        while (const auto count =
                   checked([&] { return ::read(descriptor_, buffer.data(), buffer.size()); })) {
            if (static_cast<std::size_t>(count) > largest - content.size()) {
                throw std::system_error(FileError::tooLarge);
            }
            content.append(buffer.data(), count);
        }
        return content;
    }

    void writeAll(std::string_view content) const {
        while (!content.empty()) {
            content.remove_prefix(
                checked([&] { return ::write(descriptor_, content.data(), content.size()); }));
        }
    }

    /// Takes the rights of the file at `path`, if there is one: a player may have shared a file that is kept
    /// in a synced folder. Some file systems keep no rights, which is no reason not to save.
    void takeRightsOf(const std::filesystem::path& path) const {
        struct stat facts {};
        if (::lstat(path.c_str(), &facts) == 0 && S_ISREG(facts.st_mode))
            ::fchmod(descriptor_, facts.st_mode & 0777);
    }

    /// Some file systems cannot sync a file at all, which is no reason not to save: there a file is as safe
    /// as they make any. Every other failure is.
    void sync(const SavingCalls& calls) const {
        checked([&] {
            const int result = calls.sync(descriptor_);
            return result != 0 && (errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS) ? 0 : result;
        });
    }

    /// Gives a file that has no name the name `to`, which nothing may have.
    int linkTo(const std::filesystem::path& to) const {
        // Unlike linking the descriptor itself, linking by way of /proc takes no privilege.
        const std::string self = fmt::format("/proc/self/fd/{}", descriptor_);
        return ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, to.c_str(), AT_SYMLINK_FOLLOW);
    }

    // Some file systems cannot sync a folder, which is no reason not to save.
    void syncIfPossible() const { ::fsync(descriptor_); }

private:
    static constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

    int descriptor_;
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

void fill(const OpenFile& draft, const fs::path& path, std::string_view content, const SavingCalls& calls) {
    draft.takeRightsOf(path);
    draft.writeAll(content);
    draft.sync(calls);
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

constexpr std::size_t kTokenLength = 16;

/// `.<name>.<token><ending>`, beside the file.
fs::path draftNameFor(const fs::path& path, std::string_view ending, std::string_view token) {
    return path.parent_path() / fmt::format(".{}.{}{}", path.filename().string(), token, ending);
}

fs::path freshDraftNameFor(const fs::path& path, std::string_view ending) {
    std::random_device chance;
    return draftNameFor(path, ending, fmt::format("{:08x}{:08x}", chance(), chance()));
}

/// Whether the name is one that `freshDraftNameFor` could have given.
bool isDraftNameFor(const fs::path& name, const fs::path& path, std::string_view ending) {
    const std::string given = name.filename().string();
    const std::size_t start = path.filename().string().size() + 2;
    if (given.size() < start + kTokenLength) return false;
    const std::string token = given.substr(start, kTokenLength);
    return token.find_first_not_of("0123456789abcdef") == std::string::npos &&
           name == draftNameFor(path, ending, token);
}

/// The draft that the note names, if a crash left it. Nothing else is taken away: the note may be a link that
/// somebody else made.
void takeAwayNoted(const fs::path& note, const fs::path& path, std::string_view ending) {
    std::error_code unread;
    const fs::path noted = fs::read_symlink(note, unread);
    if (!unread && isDraftNameFor(noted, path, ending)) ::unlink(noted.c_str());
}

/// Whether the name leads to the file, by way of links or not.
bool leadsTo(const fs::path& name, const fs::path& file) {
    struct stat nameFacts {};
    struct stat fileFacts {};
    return ::stat(name.c_str(), &nameFacts) == 0 && ::stat(file.c_str(), &fileFacts) == 0 &&
           nameFacts.st_dev == fileFacts.st_dev && nameFacts.st_ino == fileFacts.st_ino;
}

/// Noted before it is made, so that wherever the machine stops, the draft is one that the next write takes
/// away. Whatever had the note's name, which is the game's, goes, unless it is the file itself or a link on
/// the way to it. A folder of the game's that cannot be written is no reason not to save: there the draft
/// goes unnoted.
bool noteDraft(const fs::path& note, const fs::path& draftPath, const fs::path& path) {
    if (leadsTo(note, path)) return false;
    ::unlink(note.c_str());
    if (::symlink(draftPath.c_str(), note.c_str()) != 0) return false;
    const int folder = ::open(note.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

/// Writes the draft where it has no name, then names it; false where the file system cannot do that, which
/// leaves nothing behind.
bool namedOnceWritten(const fs::path& draftPath, const fs::path& path, std::string_view content,
                      const SavingCalls& calls) {
    const int descriptor = calls.openUnnamed(path.parent_path().c_str());
    if (descriptor < 0) {
        if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return false;
        throw std::system_error(errno, std::generic_category());
    }
    const OpenFile draft(descriptor);
    fill(draft, path, content, calls);
    if (draft.linkTo(draftPath) == 0) return true;
    // It is not ours, and stays.
    if (errno == EEXIST) throw std::system_error(errno, std::generic_category());
    // Without /proc or hard links, the draft is written again under its name.
    return false;
}

void replaceInPlayersFolder(const fs::path& path, std::string_view content, const Draft& draft,
                            const SavingCalls& calls) {
    takeAwayNoted(draft.note, path, draft.ending);
    const fs::path draftPath = freshDraftNameFor(path, draft.ending);
    const bool noted = noteDraft(draft.note, draftPath, path);
    // Whether the draft has its name, which nothing had, and so is ours to remove.
    bool named = false;
    try {
        named = namedOnceWritten(draftPath, path, content, calls);
        if (!named) {
            const OpenFile written(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
            named = true;
            fill(written, path, content, calls);
        }
        fs::rename(draftPath, path);
    } catch (const std::system_error&) {
        if (named) ::unlink(draftPath.c_str());
        if (noted) ::unlink(draft.note.c_str());
        throw;
    }
    if (noted) ::unlink(draft.note.c_str());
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

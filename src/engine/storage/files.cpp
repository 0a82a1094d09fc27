#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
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

    void sync() const {
        checked([&] { return ::fsync(descriptor_); });
    }

    // Some file systems cannot sync a folder, which is no reason not to save.
    void syncIfPossible() const { ::fsync(descriptor_); }

private:
    static constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

    int descriptor_;
};

void removeName(const std::filesystem::path& path) {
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

}  // namespace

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

void writeFileAtomically(const std::filesystem::path& path, std::string_view content,
                         std::string_view draftEnding) {
    const auto folderPath = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folderPath);
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);

    // The draft has one name, so that a crash leaves at most one behind, which the next write takes away.
    // Whatever has that name goes before the draft is made, and is never written through: it may be a link
    // to a file of the player's.
    const auto draftPath = std::filesystem::path(path) += draftEnding;
    removeName(draftPath);
    const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    try {
        draft.takeRightsOf(path);
        draft.writeAll(content);
        draft.sync();
        std::filesystem::rename(draftPath, path);
    } catch (const std::system_error&) {
        ::unlink(draftPath.c_str());
        throw;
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

#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/storage/files.h"
#include "engine/storage/system_call.h"

// A file that the storage layer has open, and what it does with it. For the storage layer's own files only.

namespace tufflo {

/// Closes the file when it goes.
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

/// Brings the content into the draft and onto the disk, with the rights of the file at `path`.
inline void fill(const OpenFile& draft, const std::filesystem::path& path, std::string_view content,
                 const SavingCalls& calls) {
    draft.takeRightsOf(path);
    draft.writeAll(content);
    draft.sync(calls);
}

}  // namespace tufflo

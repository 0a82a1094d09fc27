#include "engine/storage/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

namespace tufflo {
namespace {

/// Makes a system call, again if a signal interrupts it, and throws its error.
auto checked(auto systemCall) {
    for (;;) {
        const auto result = systemCall();
        if (result >= 0) return result;
        if (errno != EINTR) throw std::system_error(errno, std::generic_category());
    }
}

class OpenFile {
public:
    OpenFile(const std::filesystem::path& path, int flags)
        : descriptor_(checked([&] { return ::open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly); })) {}
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile() { ::close(descriptor_); }

    std::string readAll() const {
        std::string content;
        std::array<char, 16384> buffer{};
        while (const auto count =
                   checked([&] { return ::read(descriptor_, buffer.data(), buffer.size()); })) {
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

    void sync() const {
        checked([&] { return ::fsync(descriptor_); });
    }

    // Some file systems can neither lock nor sync a folder, which is no reason not to save.
    void lockIfPossible() const { ::flock(descriptor_, LOCK_EX); }
    void syncIfPossible() const { ::fsync(descriptor_); }

private:
    static constexpr mode_t kOwnerOnly = S_IRUSR | S_IWUSR;

    int descriptor_;
};

}  // namespace

std::string readFile(const std::filesystem::path& path) {
    return OpenFile(path, O_RDONLY).readAll();
}

void writeFileAtomically(const std::filesystem::path& path, std::string_view content) {
    const auto folderPath = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folderPath);
    const OpenFile folder(folderPath, O_RDONLY | O_DIRECTORY);

    // The draft has one name, so that crashes cannot litter the folder; the lock keeps two running copies of
    // a game from writing into it at once.
    folder.lockIfPossible();
    const auto draftPath = std::filesystem::path(path) += ".new";
    try {
        const OpenFile draft(draftPath, O_WRONLY | O_CREAT | O_TRUNC);
        draft.writeAll(content);
        draft.sync();
        std::filesystem::rename(draftPath, path);
    } catch (const std::system_error&) {
        ::unlink(draftPath.c_str());
        throw;
    }
    folder.syncIfPossible();
}

std::filesystem::path moveToFreeName(const std::filesystem::path& path, const std::filesystem::path& name) {
    for (int number = 1;; ++number) {
        std::filesystem::path candidate = name;
        if (number > 1) candidate += "-" + std::to_string(number);
        // Asking first would leave a moment in which another program could take the name.
        int result = 0;
        do {
            result = ::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, candidate.c_str(), RENAME_NOREPLACE);
        } while (result != 0 && errno == EINTR);
        if (result == 0) return candidate;
        if (errno != EEXIST) throw std::system_error(errno, std::generic_category());
    }
}

}  // namespace tufflo

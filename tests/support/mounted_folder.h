#pragma once

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/fault.h"

namespace tufflo::test {

/// A small file system of its own over a folder, which can then be filled up or made read-only, as a phone's
/// storage can be. It is mounted in a namespace of this process's own, which its children share and nobody
/// else sees: as root it is at hand, and elsewhere a user namespace may give one.
class MountedFolder {
public:
    /// Nothing, where this process may not have a namespace of its own.
    static std::optional<MountedFolder> over(const std::filesystem::path& folder) {
        if (!haveOwnNamespace()) return std::nullopt;
        if (::mount("tufflo", folder.c_str(), "tmpfs", 0, "size=256k") != 0) return std::nullopt;
        return MountedFolder(folder);
    }

    MountedFolder(MountedFolder&& other) noexcept : folder_(std::exchange(other.folder_, {})) {}
    MountedFolder& operator=(MountedFolder&&) = delete;
    ~MountedFolder() {
        if (!folder_.empty()) ::umount2(folder_.c_str(), MNT_DETACH);
    }

    /// Writes a file until no byte more fits.
    void fill() const {
        const int file = ::open((folder_ / "filler").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
        const std::string block(4096, 'x');
        while (::write(file, block.data(), block.size()) > 0) {
        }
        const int error = errno;
        ::close(file);
        if (error != ENOSPC) throw Fault("Cannot fill {}: {}", folder_.string(), std::strerror(error));
    }

    void makeReadOnly() const {
        if (::mount(nullptr, folder_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
            throw Fault("Cannot make {} read-only: {}", folder_.string(), std::strerror(errno));
        }
    }

private:
    explicit MountedFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}

    static bool haveOwnNamespace() {
        static const bool had = [] {
            const uid_t user = ::getuid();
            const gid_t group = ::getgid();
            if (::unshare(CLONE_NEWNS) != 0) {
                if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
                std::ofstream("/proc/self/setgroups") << "deny";
                std::ofstream("/proc/self/uid_map") << "0 " << user << " 1";
                std::ofstream("/proc/self/gid_map") << "0 " << group << " 1";
            }
            // What is mounted here stays here.
            return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
        }();
        return had;
    }

    std::filesystem::path folder_;
};

}  // namespace tufflo::test

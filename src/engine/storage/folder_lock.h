#pragma once

#include <filesystem>
#include <optional>
#include <system_error>

namespace tufflo {

/// Keeps a folder for one process at a time: a lock on the folder itself, which nobody can take away while
/// the process runs, and one on the file "lock" in it, which is how earlier versions of the games keep it.
/// The kernel lets go of both when the process ends, however it ends. Taking them never waits.
class FolderLock {
public:
    /// Takes the lock at once, making the lock file if need be, or throws std::system_error: with
    /// std::errc::operation_would_block when another holds it, with another code when the folder cannot be
    /// locked at all. A refused lock has made nothing. Where the folder is held but the lock file cannot be,
    /// as when something else lies in its place, the lock keeps out only the later versions, and says why.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

    /// Why the lock file is not held, if it is not.
    const std::optional<std::system_error>& lockFileTrouble() const { return lockFileTrouble_; }

private:
    void lockFile(const std::filesystem::path& path);
    void close() const;

    int folder_;
    int file_ = -1;
    std::optional<std::system_error> lockFileTrouble_;
};

}  // namespace tufflo

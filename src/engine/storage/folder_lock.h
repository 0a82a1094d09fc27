#pragma once

#include <filesystem>

namespace tufflo {

/// Keeps a folder for one process at a time: a lock on the folder itself, which nobody can take away while
/// the process runs, and one on the file "lock" in it, which is how earlier versions of the games keep it.
/// The kernel lets go of both when the process ends, however it ends. Taking them never waits.
class FolderLock {
public:
    /// Takes the lock at once, making the lock file if need be, or throws std::system_error: with
    /// std::errc::operation_would_block when another holds it, with another code when it cannot be had at
    /// all. A refused lock has made nothing.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    void close() const;

    int folder_;
    int file_ = -1;
};

}  // namespace tufflo

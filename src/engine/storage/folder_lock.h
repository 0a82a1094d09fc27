#pragma once

#include <filesystem>

namespace tufflo {

/// Keeps a folder for one process at a time: a lock on the file "lock" in it, which the kernel lets go when
/// the process ends, however it ends. Taking it never waits.
class FolderLock {
public:
    /// Takes the lock at once, making the lock file if need be, or throws std::system_error: with
    /// std::errc::operation_would_block when another holds it, with another code when it cannot be had at
    /// all.
    explicit FolderLock(const std::filesystem::path& folder);
    FolderLock(FolderLock&& other) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    FolderLock& operator=(FolderLock&&) = delete;
    ~FolderLock();

private:
    int descriptor_;
};

}  // namespace tufflo

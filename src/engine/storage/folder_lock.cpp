#include "engine/storage/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>
#include <utility>

#include "engine/storage/system_call.h"

namespace tufflo {
namespace {

// Nothing is ever written into the file, nor is it emptied: whatever another program placed under its name is
// only read. Not waiting keeps a FIFO from holding up the start.
int openLockFile(const std::filesystem::path& path) {
    return checked(
        [&] {
            return ::open(path.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          S_IRUSR | S_IWUSR);
        },
        "cannot open the lock file");
}

void lockAtOnce(int descriptor) {
    struct stat facts {};
    checked([&] { return ::fstat(descriptor, &facts); }, "cannot look at the lock file");
    // Another name of the same file could be locked by a program that knows nothing of this one.
    if (!S_ISREG(facts.st_mode) || facts.st_nlink != 1) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "the lock file is not a plain file of its own");
    }
    checked([&] { return ::flock(descriptor, LOCK_EX | LOCK_NB); }, "cannot lock the folder");
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : descriptor_(openLockFile(folder / "lock")) {
    try {
        lockAtOnce(descriptor_);
    } catch (const std::system_error&) {
        ::close(descriptor_);
        throw;
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}

FolderLock::~FolderLock() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace tufflo

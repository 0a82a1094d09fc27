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

// A link is followed: the lock is on the folder that the saves are kept in.
int openFolder(const std::filesystem::path& folder) {
    return checked([&] { return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); },
                   "cannot open the folder");
}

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
    checked([&] { return ::flock(descriptor, LOCK_EX | LOCK_NB); }, "cannot lock the folder");
}

void expectALockFileOfItsOwn(int descriptor) {
    struct stat facts {};
    checked([&] { return ::fstat(descriptor, &facts); }, "cannot look at the lock file");
    // Another name of the same file could be locked by a program that knows nothing of this one.
    if (!S_ISREG(facts.st_mode) || facts.st_nlink != 1) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument),
                                "the lock file is not a plain file of its own");
    }
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) : folder_(openFolder(folder)) {
    try {
        // First, so that a second copy is turned away before it makes anything.
        lockAtOnce(folder_);
        lockFile(folder / "lock");
    } catch (const std::system_error&) {
        close();
        throw;
    }
}

void FolderLock::lockFile(const std::filesystem::path& path) {
    try {
        file_ = openLockFile(path);
        expectALockFileOfItsOwn(file_);
        lockAtOnce(file_);
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::operation_would_block) throw;
        // Whatever lies in its place keeps out only the earlier versions: the folder stays held against
        // every later one.
        if (file_ >= 0) ::close(std::exchange(file_, -1));
        lockFileTrouble_ = error;
    }
}

FolderLock::FolderLock(FolderLock&& other) noexcept
    : folder_(std::exchange(other.folder_, -1)),
      file_(std::exchange(other.file_, -1)),
      lockFileTrouble_(std::move(other.lockFileTrouble_)) {}

FolderLock::~FolderLock() {
    close();
}

void FolderLock::close() const {
    for (const int descriptor : {folder_, file_}) {
        if (descriptor >= 0) ::close(descriptor);
    }
}

}  // namespace tufflo

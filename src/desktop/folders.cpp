/*
 * Works out where the game's files live from the environment and the program's own place, and
 * makes folders as needed. Building a path is kept apart from making it, so that the lock and the
 * documents folder agree on one path. A folder that cannot be made or locked is reported and play
 * goes on; a missing home or asset folder, or a second running copy, throws.
 */
#include "desktop/folders.h"

#include <cstdlib>
#include <system_error>

namespace tufflo {
namespace {

namespace fs = std::filesystem;

/// The convention counts a relative path as no value.
fs::path userFolder(const char* variable, const char* inHome) {
    if (const char* value = std::getenv(variable); value && fs::path(value).is_absolute()) return value;
    // An empty HOME counts as unset, since it would give a path relative to the working directory.
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / inHome;
    throw Fault("Neither {} nor HOME names a folder for the game's files", variable);
}

// The path is returned even after a failure, so callers must expect writes into it to fail. A
// folder that already exists is no error.
fs::path made(fs::path folder, const Console& console) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) {
        console.print("could not make the folder {}: {}; playing on without it", folder.string(),
                      error.message());
    }
    return folder;
}

fs::path documentsFolderOf(const std::string& name) {
    return userFolder("XDG_DATA_HOME", ".local/share") / "tufflo" / name;
}

}  // namespace

fs::path findAssetFolder() {
    // The link names the running program, so /opt/x/bin/game gives the prefix /opt/x.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    // Not share/tufflo, which holds the saves when the prefix is ~/.local: removing the one must leave the
    // other.
    fs::path installed = prefix / "share/games/tufflo";
    fs::path built = prefix / "assets";
    if (fs::is_directory(installed)) return installed;
    if (fs::is_directory(built)) return built;
    throw Fault("Cannot find the assets in {} or {}", built.string(), installed.string());
}

std::string folderNameOf(const BuildSwitches& switches) {
    const std::string program(switches.mode().program);
    return switches.isPaid() ? fmt::format("{}-plus{}", program, switches.APP_PLUS) : program;
}

fs::path makeDocumentsFolder(const std::string& name, const Console& console) {
    return made(documentsFolderOf(name), console);
}

fs::path makeTemporaryFolder(const std::string& name, const Console& console) {
    return made(userFolder("XDG_CACHE_HOME", ".cache") / "tufflo" / name, console);
}

// There is no subfolder per game here, so file names must tell the games apart.
fs::path makePicturesFolder(const Console& console) {
    return made(userFolder("XDG_PICTURES_DIR", "Pictures"), console);
}

std::optional<FolderLock> holdDocumentsFolder(const std::string& name, const std::string& title,
                                              const Console& console) {
    const fs::path folder = documentsFolderOf(name);
    // One that cannot be made is reported where the game makes it.
    std::error_code unmade;
    fs::create_directories(folder, unmade);
    try {
        FolderLock lock(folder);
        if (const auto& trouble = lock.lockFileTrouble()) {
            console.print("could not lock {}: {}; an earlier version of the game would not be stopped",
                          (folder / "lock").string(), trouble->what());
        }
        return lock;
    } catch (const std::system_error& error) {
        if (error.code() == std::errc::operation_would_block) {
            throw Fault("{} is already running; close it first", title);
        }
        // If the folder could not be made, locking it fails as a consequence, and a second message
        // would add nothing.
        if (!unmade)
            console.print("could not lock {}: {}; a second copy would not be stopped", folder.string(),
                          error.what());
        return std::nullopt;
    }
}

}  // namespace tufflo

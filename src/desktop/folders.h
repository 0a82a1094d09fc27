#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/console.h"
#include "engine/storage/folder_lock.h"
#include "state/build_switches.h"

// Where things are kept on a desktop, after the XDG conventions.

namespace tufflo {

/// Found from the program's own place, in a build folder or installed. Throws a Fault when it is in neither.
std::filesystem::path findAssetFolder();

/// Every mode and edition has folders of its own: "tufflo-rescue", "zorbi-glido-plus1".
std::string folderNameOf(const BuildSwitches& switches);

// These make the folder if need be. One that cannot be made is only reported: the game plays on, and what
// it would keep there is not kept. They throw a Fault when the environment names no folder at all.
std::filesystem::path makeDocumentsFolder(const std::string& name, const Console& console);
std::filesystem::path makeTemporaryFolder(const std::string& name, const Console& console);
std::filesystem::path makePicturesFolder(const Console& console);

/// Keeps the documents folder for this process while the lock lives, so that a second copy of the game cannot
/// save over what the first one saves. Throws a Fault that names the game by its `title` when another copy
/// holds them. Where they cannot be locked at all, this is only reported, and the game plays on as it would.
std::optional<FolderLock> holdDocumentsFolder(const std::string& name, const std::string& title,
                                              const Console& console);

}  // namespace tufflo

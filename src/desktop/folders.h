#pragma once

#include <filesystem>
#include <string>

#include "state/build_switches.h"

// Where things are kept on a desktop, after the XDG conventions.

namespace tufflo {

/// Found from the program's own place, in a build folder or installed. Throws a Fault when it is in neither.
std::filesystem::path findAssetFolder();

/// Every mode and edition has folders of its own: "tufflo-rescue", "zorbi-glido-plus1".
std::string folderNameOf(const BuildSwitches& switches);

// These make the folder if need be, and throw when they cannot.
std::filesystem::path makeDocumentsFolder(const std::string& name);
std::filesystem::path makeTemporaryFolder(const std::string& name);
std::filesystem::path makePicturesFolder();

}  // namespace tufflo

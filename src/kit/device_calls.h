#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "kit/kit.h"

// Small errands to the device.

namespace tufflo {

/// How much memory and texture memory is in use, as the console says it.
struct MemoryReport {
    std::string memory;
    std::string texture;
};
MemoryReport memoryReport(Kit& kit);
/// Prints it.
void checkMemory(Kit& kit);
/// Under `DEBUG_MemCheck`, does so every second for as long as the node lives.
void watchMemory(Kit& kit, Node& owner);

/// Prints how many fonts are installed, after `lead`, and the names of those with "pt" in them.
void printFonts(Kit& kit, std::string_view lead = {});

/// Whether the Internet can be reached. The frame waits for the answer.
bool checkConnection(Kit& kit);
/// The same, and when it cannot, asks the player to connect.
bool checkConnectionOrAsk(Kit& kit);

/// Tells the analytics service that a screen was seen.
void GATrack(Kit& kit, std::string_view screenName);

/// Whether the temporary folder has a readable file of that name.
bool checkFile(const Kit& kit, std::string_view fileName);

/// Answers whether the picture reached the photo library.
bool captureScreen(Kit& kit);

}  // namespace tufflo

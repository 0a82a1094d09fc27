#pragma once

#include <filesystem>
#include <string_view>

#include "engine/storage/files.h"

// How a file is replaced in a folder of the player's; for `writeFileAtomically` only.

namespace tufflo {

/// Replaces the file through a draft that takes no name of the player's, noted at `draft.note`.
void replaceInPlayersFolder(const std::filesystem::path& path, std::string_view content, const Draft& draft,
                            const SavingCalls& calls);

}  // namespace tufflo

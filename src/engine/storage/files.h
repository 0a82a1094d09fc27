#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files in and out. Both functions throw std::system_error when they fail.

namespace tufflo {

std::string readFile(const std::filesystem::path& path);

/// Replaces the file, and makes its folder if need be. Whenever the program or the machine stops, and
/// whatever fails, the file is wholly old or wholly new.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content);

}  // namespace tufflo

#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Whole files in and out. The functions throw std::system_error when they fail.

namespace tufflo {

std::string readFile(const std::filesystem::path& path);

/// Replaces the file, and makes its folder if need be. Whenever the program or the machine stops, and
/// whatever fails, the file is wholly old or wholly new.
void writeFileAtomically(const std::filesystem::path& path, std::string_view content);

/// Renames the file to `name`, or to "name-2", "name-3" and so on, whichever is the first that nothing has
/// yet; it never takes the place of another. Gives the name that it took.
std::filesystem::path moveToFreeName(const std::filesystem::path& path, const std::filesystem::path& name);

}  // namespace tufflo

#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string_view>

#include "engine/device/device.h"

namespace tufflo::prototypes {

/// How many bytes of the text equal the first byte of `ch`.
constexpr int char_count(std::optional<std::string_view> text, std::string_view ch) {
    return text && !ch.empty() ? static_cast<int>(std::ranges::count(*text, ch.front())) : 0;
}

/// Whether the file opens for reading; it is looked for among the documents unless a folder is given.
inline bool doesFileExist(const Device& device, std::string_view name,
                          const std::optional<std::filesystem::path>& folder = {}) {
    return std::ifstream(folder.value_or(device.documentsFolder) / name).is_open();
}

}  // namespace tufflo::prototypes

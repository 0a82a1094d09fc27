#pragma once

#include <cstdint>
#include <filesystem>

#include "engine/storage/files.h"

namespace tufflo::test {

/// Makes a file of that many bytes, all zero, which takes no room on the disk.
inline void makeSparseFile(const std::filesystem::path& path, std::uintmax_t size) {
    writeFileAtomically(path, "");
    std::filesystem::resize_file(path, size);
}

}  // namespace tufflo::test

#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/fault.h"

namespace tufflo::test {

/// A new, empty folder that is deleted with all in it.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "tufflo-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw Fault("Cannot make the folder {}", pattern);
        path_ = pattern;
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tufflo::test

/*
 * Ties a folder on the disk to the lifetime of an object.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/fault.h"

namespace tufflo::test {

/// A new, empty folder that is deleted with all in it.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::filesystem::path& parent = std::filesystem::temp_directory_path()) {
        // mkdtemp writes the name it chose over the six X's, so it needs a string it may change,
        // and `pattern` then holds the real path.
        std::string pattern = parent / "tufflo-test-XXXXXX";
        if (!mkdtemp(pattern.data())) throw Fault("Cannot make the folder {}", pattern);
        path_ = pattern;
    }
    // A copy would delete the same folder a second time, perhaps while the other is in use.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code remove_all reports a failure there and does not throw out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace tufflo::test

/*
 * Checks that the limit given to readFile is inclusive: a file of exactly 100 bytes is read whole,
 * while one of 101 bytes is refused with FileError::tooLarge. The /proc case shows that the limit
 * must hold for the bytes that really arrive, not just for the reported size.
 */
#include "engine/storage/files.h"

#include <gmock/gmock.h>

#include <optional>

#include "support/scratch_folder.h"
#include "support/sparse_file.h"

namespace tufflo::test {
namespace {

namespace fs = std::filesystem;

fs::path sparseFile(const fs::path& path, std::uintmax_t size) {
    makeSparseFile(path, size);
    return path;
}

TEST(Files, AFileIsReadNoFurtherThanTheLimit) {
    const ScratchFolder folder;
    constexpr std::size_t kLimit = 100;
    const struct {
        const char* file;
        fs::path path;
        std::optional<std::size_t> read;
    } cases[]{
        {"as large as the limit", sparseFile(folder.path() / "full", kLimit), kLimit},
        {"a byte larger", sparseFile(folder.path() / "over", kLimit + 1), std::nullopt},
        // Its size is given as nothing.
        {"one that holds more than its size says", "/proc/self/status", std::nullopt},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.file);
        // Stays empty when readFile throws, so the comparison after the catch covers both
        // outcomes.
        std::optional<std::size_t> read;
        try {
            read = readFile(each.path, kLimit).size();
        } catch (const std::system_error& error) {
            EXPECT_EQ(error.code(), FileError::tooLarge);
        }
        EXPECT_EQ(read, each.read);
    }
}

}  // namespace
}  // namespace tufflo::test

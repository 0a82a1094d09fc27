#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tufflo::art {

/// Pixels as Cairo draws them: rows of premultiplied ARGB words.
struct Bitmap {
    int width;
    int height;
    std::vector<std::uint32_t> pixels = std::vector<std::uint32_t>(static_cast<std::size_t>(width) * height);
};

/// Writes straight alpha. Clear pixels next to a picture take its colour, so that filtering leaves no dark
/// fringe.
void writePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace tufflo::art

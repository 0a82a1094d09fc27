/*
 * Turns premultiplied pixels into a PNG file with straight alpha. The rows are unpacked into one
 * byte buffer, compressed whole by zlib, and wrapped in chunks, each with its length and checksum.
 * Failures of compression or writing surface as exceptions.
 */
#include "art/toolkit/bitmap.h"

#include <zlib.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace tufflo::art {

namespace {

constexpr int kChannels = 4;

/// The most opaque pixel around one that is clear.
std::uint32_t strongestNeighbour(const Bitmap& bitmap, int x, int y) {
    const int left = std::max(x - 1, 0);
    const int right = std::min(x + 1, bitmap.width - 1);
    std::uint32_t strongest = 0;
    for (int row = std::max(y - 1, 0); row <= std::min(y + 1, bitmap.height - 1); ++row) {
        const std::uint32_t* pixels = &bitmap.pixels[static_cast<std::size_t>(row) * bitmap.width];
        // Alpha is the top byte of a word, so the largest number is the most opaque pixel. At the
        // bitmap's edges a pixel is merely compared twice.
        strongest = std::max({strongest, pixels[left], pixels[x], pixels[right]});
    }
    return strongest;
}

/// Each row is a filter byte of 0 and then RGBA: flat colours pack well enough unfiltered.
std::vector<Bytef> scanlines(const Bitmap& bitmap) {
    std::vector<Bytef> bytes(bitmap.pixels.size() * kChannels + bitmap.height);
    Bytef* out = bytes.data();
    const std::uint32_t* in = bitmap.pixels.data();
    for (int y = 0; y < bitmap.height; ++y) {
        ++out;
        for (int x = 0; x < bitmap.width; ++x, ++in, out += kChannels) {
            const std::uint32_t source = *in != 0 ? *in : strongestNeighbour(bitmap, x, y);
            const std::uint32_t alpha = source >> 24;
            // The neighbours are clear too; the zeroes already there will do, and the division
            // below must not see an alpha of 0.
            if (alpha == 0) continue;
            for (int channel = 0; channel < 3; ++channel) {
                const std::uint32_t value = source >> (16 - 8 * channel) & 0xff;
                // Undoes the premultiplying, rounded to nearest: 64 at alpha 128 gives (16320 +
                // 64) / 128 = 128.
                out[channel] = alpha == 255 ? value : std::min(255u, (value * 255 + alpha / 2) / alpha);
            }
            // The pixel's own alpha, not the source's, so a borrowed colour stays invisible.
            out[3] = *in >> 24;
        }
    }
    return bytes;
}

std::string deflated(const std::vector<Bytef>& bytes) {
    // An upper limit at first; compress2 replaces it with the length really used.
    uLongf size = compressBound(bytes.size());
    const auto packed = std::make_unique_for_overwrite<Bytef[]>(size);
    if (compress2(packed.get(), &size, bytes.data(), bytes.size(), Z_BEST_SPEED) != Z_OK) {
        throw std::runtime_error("cannot compress a picture");
    }
    return {packed.get(), packed.get() + size};
}

std::string bigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

std::string chunk(const std::string& type, const std::string& data) {
    // The checksum covers type and data, while the length counts the data alone.
    const std::string body = type + data;
    return bigEndian(data.size()) + body +
           bigEndian(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size()));
}

}  // namespace

void writePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    const std::string eightBitRgba{8, 6, 0, 0, 0};
    std::ofstream out(file, std::ios::binary);
    out << "\x89PNG\r\n\x1a\n"
        << chunk("IHDR", bigEndian(bitmap.width) + bigEndian(bitmap.height) + eightBitRgba)
        << chunk("IDAT", deflated(scanlines(bitmap))) << chunk("IEND", "");
    // A file that could not be opened also ends up here, because the stream stays failed.
    if (!out.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace tufflo::art

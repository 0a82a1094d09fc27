/*
 * Turns the text of a layer into tiles, straight from the numbers for CSV, or by way of bytes for
 * base64. decodeLayerData picks the route: base64 digits become bytes, packed bytes are inflated,
 * and each four bytes then form one tile. Damage that a step notices comes back as nullopt, so the
 * caller decides how to report it.
 */
#include "engine/tilemap/layer_data.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <charconv>

namespace tufflo {
namespace {

using Bytes = std::vector<unsigned char>;
constexpr std::size_t kBytesPerTile = 4;
constexpr std::string_view kBlanks = " \t\r\n";

std::optional<std::vector<Tile>> fromCsv(std::string_view text) {
    std::vector<Tile> tiles;
    while (true) {
        // With only blanks and commas left the search gives npos, which min turns into the whole
        // length, so the text empties and the loop ends.
        text.remove_prefix(std::min(text.find_first_not_of(", \t\r\n"), text.size()));
        if (text.empty()) return tiles;
        const auto [end, error] = std::from_chars(text.begin(), text.end(), tiles.emplace_back().bits);
        if (error != std::errc()) return std::nullopt;
        text = {end, text.end()};
    }
}

std::optional<Bytes> fromBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    Bytes bytes;
    std::size_t pending = 0;
    int pendingBits = 0;
    for (const char character : text.substr(0, text.find('='))) {
        if (kBlanks.find(character) != std::string_view::npos) continue;
        const std::size_t digit = kDigits.find(character);
        if (digit == std::string_view::npos) return std::nullopt;
        // For "TW" the digits are 19 and 22, so pending is 19 * 64 + 22 = 1238 with 12 bits.
        // Shifted down by 4 it gives the byte 77, and the 4 bits left over wait for the next
        // digit. Bits already used stay above them and fall off in the cast.
        pending = pending << 6 | digit;
        pendingBits += 6;
        if (pendingBits >= 8) {
            pendingBits -= 8;
            bytes.push_back(static_cast<unsigned char>(pending >> pendingBits));
        }
    }
    return bytes;
}

std::optional<Bytes> inflated(const Bytes& packed, std::size_t size) {
    constexpr int kZlibOrGzip = MAX_WBITS + 32;
    Bytes bytes(size);
    z_stream stream{.next_in = packed.data(),
                    .avail_in = static_cast<uInt>(packed.size()),
                    .next_out = bytes.data(),
                    .avail_out = static_cast<uInt>(size)};
    if (inflateInit2(&stream, kZlibOrGzip) != Z_OK) return std::nullopt;
    // The buffer has exactly the expected size: longer data does not reach Z_STREAM_END in this
    // one call, and shorter data leaves avail_out above 0.
    const bool whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
    inflateEnd(&stream);
    if (!whole) return std::nullopt;
    return bytes;
}

/// Each tile is stored with its lowest byte first.
std::vector<Tile> toTiles(const Bytes& bytes) {
    std::vector<Tile> tiles(bytes.size() / kBytesPerTile);
    for (std::size_t index = 0; index < tiles.size() * kBytesPerTile; ++index) {
        // The bytes 5, 1, 0, 0 give 5 + (1 << 8) = 261.
        tiles[index / kBytesPerTile].bits |= std::uint32_t{bytes[index]} << index % kBytesPerTile * 8;
    }
    return tiles;
}

}  // namespace

bool isReadCompression(std::string_view compression) {
    // zlib tells the two apart by their headers.
    return compression.empty() || compression == "zlib" || compression == "gzip";
}

std::optional<std::vector<Tile>> decodeLayerData(std::string_view text, std::string_view encoding,
                                                 std::string_view compression, std::size_t count) {
    if (encoding == "csv") return fromCsv(text);
    if (encoding != "base64") return std::nullopt;

    std::optional<Bytes> bytes = fromBase64(text);
    if (bytes && !compression.empty()) bytes = inflated(*bytes, count * kBytesPerTile);
    if (!bytes) return std::nullopt;
    return toTiles(*bytes);
}

}  // namespace tufflo

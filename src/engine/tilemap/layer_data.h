#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tilemap/map_file.h"

namespace tufflo {

/// Whether a layer packed so can be unpacked: with "zlib" or "gzip", or not at all ("").
bool isReadCompression(std::string_view compression);

/// The tiles in the text of a Tiled layer: "csv", or "base64" that is plain or packed with "zlib" or "gzip".
/// Nothing when the text is damaged, or unpacks to another number of tiles than `count`.
std::optional<std::vector<Tile>> decodeLayerData(std::string_view text, std::string_view encoding,
                                                 std::string_view compression, std::size_t count);

}  // namespace tufflo

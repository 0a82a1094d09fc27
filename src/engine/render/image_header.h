#pragma once

#include <optional>
#include <string_view>

namespace tufflo {

/// What the first bytes of an image file say of it, before anything is decoded.
struct ImageHeader {
    enum class Format { png, jpeg };

    Format format;
    int width;
    int height;
};

/// Nothing for a file that is neither PNG nor JPEG, or whose header is cut short.
std::optional<ImageHeader> readImageHeader(std::string_view bytes);

}  // namespace tufflo

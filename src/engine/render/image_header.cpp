#include "engine/render/image_header.h"

#include <cstdint>

namespace tufflo {
namespace {

/// A number stored with its highest byte first.
int bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::uint32_t number = 0;
    for (std::size_t index = at; index < at + length; ++index) {
        number = number << 8 | static_cast<unsigned char>(bytes[index]);
    }
    return number > INT32_MAX ? -1 : static_cast<int>(number);
}

std::optional<ImageHeader> readPngHeader(std::string_view bytes) {
    // The signature, then the length and the name of the first chunk, which must be the header.
    using namespace std::string_view_literals;
    constexpr std::string_view kStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"sv;
    if (!bytes.starts_with(kStart) || bytes.size() < kStart.size() + 8) return std::nullopt;
    return ImageHeader{ImageHeader::Format::png, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

/// The size is in the first "start of frame", after any number of other segments.
std::optional<ImageHeader> readJpegHeader(std::string_view bytes) {
    constexpr unsigned char kMarker = 0xff;
    if (!bytes.starts_with("\xff\xd8")) return std::nullopt;
    for (std::size_t at = 2; at + 4 <= bytes.size();) {
        if (static_cast<unsigned char>(bytes[at]) != kMarker) return std::nullopt;
        const auto kind = static_cast<unsigned char>(bytes[at + 1]);
        if (kind == kMarker) {
            ++at;  // padding
            continue;
        }
        if (kind == 0x01 || (kind >= 0xd0 && kind <= 0xd8)) {
            at += 2;  // a marker without a segment
            continue;
        }
        const bool startOfFrame =
            kind >= 0xc0 && kind <= 0xcf && kind != 0xc4 && kind != 0xc8 && kind != 0xcc;
        if (startOfFrame) {
            if (at + 9 > bytes.size()) return std::nullopt;
            return ImageHeader{ImageHeader::Format::jpeg, bigEndian(bytes, at + 7, 2),
                               bigEndian(bytes, at + 5, 2)};
        }
        const int length = bigEndian(bytes, at + 2, 2);
        if (length < 2) return std::nullopt;
        at += 2 + static_cast<std::size_t>(length);
    }
    return std::nullopt;
}

}  // namespace

std::optional<ImageHeader> readImageHeader(std::string_view bytes) {
    if (auto png = readPngHeader(bytes)) return png;
    return readJpegHeader(bytes);
}

}  // namespace tufflo

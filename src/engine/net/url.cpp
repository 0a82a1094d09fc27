#include "engine/net/url.h"

#include <fmt/core.h>

namespace tufflo {
namespace {

bool isUnreserved(char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
           byte == '-' || byte == '.' || byte == '_' || byte == '~';
}

/// Takes the text up to the first separator, and that separator, off the front.
std::string_view takeUntil(std::string_view& text, char separator) {
    const std::string_view taken = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (isUnreserved(byte)) {
            encoded += byte;
        } else {
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return encoded;
}

std::string encodeFields(const Fields& fields) {
    std::string items;
    for (const auto& [name, value] : fields) {
        items += fmt::format("{}{}={}", items.empty() ? "" : "&", percentEncode(name), percentEncode(value));
    }
    return items;
}

std::optional<std::string> findField(std::string_view items, std::string_view name) {
    while (!items.empty()) {
        std::string_view item = takeUntil(items, '&');
        if (takeUntil(item, '=') == name) return std::string(item);
    }
    return std::nullopt;
}

UrlParts::UrlParts(std::string_view url) : query(takeUntil(url, '#')) {
    address = takeUntil(query, '?');
}

}  // namespace tufflo

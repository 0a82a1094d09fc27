/*
 * Encodes, splits and decodes URLs and their name=value lists. The reading functions rest on
 * takeUntil, which shortens the view it is given, so that calls in a row cut first at "&" and then
 * at "=" without copying. decodeFields decodes names and values only after the cuts, so an escaped
 * "&" or "=" stays inside its value, while findField and UrlParts decode nothing. The views in a
 * UrlParts point into the text it was built from, which must outlive them.
 */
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
    // Without a separator the whole text is taken, and the min keeps the extra 1 from running past
    // its end. "a=1&b=2" gives "a=1" and leaves "b=2"; the next call gives "b=2" and leaves
    // nothing.
    text.remove_prefix(std::min(text.size(), taken.size() + 1));
    return taken;
}

std::optional<char> byteOfHex(std::string_view digits) {
    int byte = 0;
    for (const char digit : digits) {
        const auto isIn = [digit](char from, char to) { return digit >= from && digit <= to; };
        const int value = isIn('0', '9')   ? digit - '0'
                          : isIn('a', 'f') ? digit - 'a' + 10
                          : isIn('A', 'F') ? digit - 'A' + 10
                                           : -1;
        if (value < 0) return std::nullopt;
        byte = byte * 16 + value;
    }
    return static_cast<char>(byte);
}

std::string formDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // The second digit stands at at + 2, so that index must exist. A "%" without two valid
        // digits is kept as it is: "50%" stays "50%".
        const std::optional<char> escaped =
            text[at] == '%' && at + 2 < text.size() ? byteOfHex(text.substr(at + 1, 2)) : std::nullopt;
        if (escaped) {
            decoded += *escaped;
            at += 2;
        } else {
            decoded += text[at] == '+' ? ' ' : text[at];
        }
    }
    return decoded;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    std::string encoded;
    for (const char byte : text) {
        if (isUnreserved(byte)) {
            encoded += byte;
        } else {
            // The cast gives a number from 0 to 255, and so two digits, even where char is signed.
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

Fields decodeFields(std::string_view items) {
    Fields fields;
    while (!items.empty()) {
        std::string_view item = takeUntil(items, '&');
        if (item.empty()) continue;
        // Only the first "=" cuts, so "a=b=c" becomes the name "a" with the value "b=c".
        const std::string_view name = takeUntil(item, '=');
        fields.emplace_back(formDecode(name), formDecode(item));
    }
    return fields;
}

std::optional<std::string> findField(std::string_view items, std::string_view name) {
    while (!items.empty()) {
        std::string_view item = takeUntil(items, '&');
        if (takeUntil(item, '=') == name) return std::string(item);
    }
    return std::nullopt;
}

// The fragment goes first, since a "?" after the "#" starts no query. Then query gives its front
// up to address and keeps the rest.
UrlParts::UrlParts(std::string_view url) : query(takeUntil(url, '#')) {
    address = takeUntil(query, '?');
}

}  // namespace tufflo

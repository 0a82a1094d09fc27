/*
 * Decodes UTF-8 one character at a time and cuts text without splitting a character. Both rest on
 * telling continuation bytes, 10xxxxxx in binary, from the rest.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace tufflo {
namespace {

constexpr char32_t kReplacement = 0xfffd;

bool continues(char byte) {
    return (byte & 0xc0) == 0x80;
}

}  // namespace

char32_t takeCharacter(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);

    // The leading one bits give the length: 0xe2 has three, so E2 82 AC becomes 0x20ac.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t character = lead & (0x7f >> length);
    for (int taken = 1; taken < length; ++taken) {
        // The offending byte stays in the text and is read next as a lead.
        if (text.empty() || !continues(text.front())) return kReplacement;
        character = character << 6 | (text.front() & 0x3f);
        text.remove_prefix(1);
    }
    return character;
}

// Backs up while the first byte left out is a continuation; a limit past the end keeps the whole
// text.
std::string_view cutAtCharacter(std::string_view text, std::size_t bytes) {
    while (bytes > 0 && bytes < text.size() && continues(text[bytes])) --bytes;
    return text.substr(0, bytes);
}

}  // namespace tufflo

/*
 * Replaces whole words in a text and counts characters, byte by byte, with only A to Z and a to z
 * as letters.
 */
#include "kit/words.h"

#include <algorithm>

namespace tufflo {
namespace {

/// False for any place outside the text, the one before the first included.
bool letterAt(std::string_view text, std::size_t place) {
    // At the start of the text, place - 1 wraps round to the largest number and ends up here.
    if (place >= text.size()) return false;
    const char character = text[place];
    return (character >= 'A' && character <= 'Z') || (character >= 'a' && character <= 'z');
}

}  // namespace

std::string replaceText(std::string text, const std::map<std::string, std::string>& values) {
    // Words go in sorted order, and a later word may match inside a value already put in.
    for (const auto& [word, value] : values) {
        if (word.empty()) continue;
        for (auto place = text.find(word); place != std::string::npos; place = text.find(word, place)) {
            const bool whole = !letterAt(text, place - 1) && !letterAt(text, place + word.size());
            if (whole) text.replace(place, word.size(), value);
            // Steps over the new value, so a value that contains its own word is not replaced
            // again.
            place += whole ? value.size() : 1;
        }
    }
    return text;
}

int charCount(std::string_view text, char character) {
    return static_cast<int>(std::ranges::count(text, character));
}

}  // namespace tufflo

#pragma once

#include <cstddef>
#include <string_view>

namespace tufflo {

/// Takes the first character off a text that is not empty. A malformed one gives U+FFFD.
char32_t takeCharacter(std::string_view& text);

/// The longest start of the text that has at most `bytes` bytes and ends with a whole character.
std::string_view cutAtCharacter(std::string_view text, std::size_t bytes);

}  // namespace tufflo

#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tufflo {

/// Replaces each of the words wherever no letter stands next to it: `replaceText(text, {{"SCORE", "12"}})`.
std::string replaceText(std::string text, const std::map<std::string, std::string>& values);

/// How many bytes of the text are this one.
int charCount(std::string_view text, char character);

}  // namespace tufflo

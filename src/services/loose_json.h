#pragma once

#include <nlohmann/json.hpp>

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

// Reading JSON that others have written. Nothing here throws, and a number may stand for a text or a text for
// a number, as it does with these services.

namespace tufflo {

using Json = nlohmann::json;

/// What is no JSON gives a value that `is_discarded`.
inline Json parseLoosely(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

inline std::optional<std::string> textIn(const Json& object, const char* name) {
    const auto field = object.find(name);
    if (field == object.end()) return std::nullopt;
    if (field->is_string()) return field->get<std::string>();
    if (field->is_number()) return field->dump();
    return std::nullopt;
}

/// The whole part of a number that an int can hold.
inline std::optional<int> numberIn(const Json& object, const char* name) {
    const std::string text = textIn(object, name).value_or("");
    const char* const end = text.data() + text.size();
    int number = 0;
    const auto [rest, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc{} || (rest != end && *rest != '.')) return std::nullopt;
    return number;
}

}  // namespace tufflo

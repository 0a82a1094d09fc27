/*
 * Rounds numbers and turns them into text, with format_num building on the rounding and the comma
 * grouping.
 */
#include "kit/numbers.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace tufflo {

// Halves go up, also below zero: 2.5 gives 3 and -2.5 gives -2.
double roundidp(double number, int places) {
    const double shift = std::pow(10.0, places);
    return std::floor(number * shift + 0.5) / shift;
}

std::string plainNumber(double number) {
    return fmt::format("{:.14g}", number);
}

std::string comma_value(std::string_view number) {
    constexpr std::string_view kDigits = "0123456789";
    constexpr std::size_t kGroup = 3;

    std::string text(number);
    const auto first = std::min(text.find_first_of(kDigits), text.size());
    // Works from the right: "1234567" becomes "1234,567", then "1,234,567". Three digits or fewer,
    // or none, stay as they are.
    auto end = std::min(text.find_first_not_of(kDigits, first), text.size());
    while (end > first + kGroup) text.insert(end -= kGroup, ",");
    return text;
}

std::string format_num(double amount, int decimals, std::string_view prefix, std::string_view negativeStyle) {
    // Rounds the amount without its sign, so -2.5 at no decimals gives "-3", unlike roundidp
    // alone.
    const std::string digits = fmt::format("{:.{}f}", roundidp(std::abs(amount), decimals), decimals);
    std::string text = fmt::format("{}{}", prefix, comma_value(digits));
    if (amount >= 0) return text;
    return negativeStyle == "()" ? fmt::format("({})", text) : fmt::format("{}{}", negativeStyle, text);
}

}  // namespace tufflo

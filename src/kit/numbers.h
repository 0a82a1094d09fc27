#pragma once

#include <string>
#include <string_view>

// Rounding numbers, and writing them for people.

namespace tufflo {

/// Rounds to so many decimal places, halves upward.
double roundidp(double number, int places = 0);

/// As short as it can be written: "12", "8.2".
std::string plainNumber(double number);

/// Puts commas between the thousands of the first run of digits: "-1234.5" gives "-1,234.5".
std::string comma_value(std::string_view number);

/// "1,234.50". The negative style is put in front of a negative amount, except "()", which goes around it.
std::string format_num(double amount, int decimals = 2, std::string_view prefix = "",
                       std::string_view negativeStyle = "-");

}  // namespace tufflo

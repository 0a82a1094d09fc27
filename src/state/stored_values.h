#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <optional>
#include <string>

#include "engine/time/date.h"
#include "state/economy.h"
#include "state/leaderboard.h"

// How the stores' values look in their files. `readValue` trusts nothing: it takes what is sound, leaves the
// rest of `value` as it was, and answers whether all was sound.

namespace tufflo {

/// Beyond any real count or score, and far enough below the limit of an int for a game to add to it.
inline constexpr double kLargestNumber = 1e9;

struct Range {
    double lowest = -kLargestNumber;
    double highest = kLargestNumber;
};

bool readValue(const nlohmann::json& stored, bool& value);
/// A mark of 0 or 1, which older files kept as a flag: false reads as 0 and true as 1.
struct Mark {};
bool readValue(const nlohmann::json& stored, int& value, Mark);
bool readValue(const nlohmann::json& stored, std::optional<int>& value, Mark);
bool readValue(const nlohmann::json& stored, int& value, Range range = {});
bool readValue(const nlohmann::json& stored, float& value, Range range = {});
bool readValue(const nlohmann::json& stored, double& value, Range range = {});
bool readValue(const nlohmann::json& stored, std::string& value);
bool readValue(const nlohmann::json& stored, Date& value);
bool readValue(const nlohmann::json& stored, std::optional<Date>& value);
bool readValue(const nlohmann::json& stored, std::map<int, double>& value);
bool readValue(const nlohmann::json& stored, Money& value);
/// Only what is owned is read, and only of the items that `value` has.
bool readValue(const nlohmann::json& stored, PartLists& value);
bool readValue(const nlohmann::json& stored, Outfit& value, const PartLists& choices);
bool readValue(const nlohmann::json& stored, Leaderboard& value);

nlohmann::json storedForm(bool value);
nlohmann::json storedForm(int value);
/// Null when absent: the value is then left out of the file.
nlohmann::json storedForm(const std::optional<int>& value);
nlohmann::json storedForm(double value);
nlohmann::json storedForm(const std::string& value);
nlohmann::json storedForm(const Date& value);
nlohmann::json storedForm(const std::optional<Date>& value);
nlohmann::json storedForm(const std::map<int, double>& value);
nlohmann::json storedForm(const Money& value);
nlohmann::json storedForm(const PartLists& value);
nlohmann::json storedForm(const Outfit& value);
nlohmann::json storedForm(const Leaderboard& value);

}  // namespace tufflo

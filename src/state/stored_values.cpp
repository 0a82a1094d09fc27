/*
 * Converts values between JSON and the types of the status and the leaderboards. A readValue
 * returns whether the stored value was wholly sound. Single values and dates are assigned only on
 * success, while the readers of tables and lists keep the good parts even when they return false.
 * The int and float readers go through the double reader, and the compound readers are built from
 * the simple ones. Each storedForm writes the shape that its reader expects.
 */
#include "state/stored_values.h"

#include <nlohmann/json.hpp>

#include <array>
#include <charconv>
#include <cmath>

namespace tufflo {
namespace {

using Json = nlohmann::json;

// Ties a JSON key to a member of Date and its permitted range, so that the same tables drive both
// reading and writing.
struct DateField {
    const char* key;
    int Date::*member;
    Range range;
};

constexpr std::array kCalendarFields{
    DateField{"year", &Date::year, {1, 9999}},
    DateField{"month", &Date::month, {1, 12}},
    DateField{"day", &Date::day, {1, 31}},
};

/// Nothing depends on these, so a date stands without them.
constexpr std::array kDetailFields{
    DateField{"hour", &Date::hour, {0, 23}},        DateField{"minute", &Date::minute, {0, 59}},
    DateField{"second", &Date::second, {0, 60}},    DateField{"weekday", &Date::weekday, {1, 7}},
    DateField{"yearDay", &Date::yearDay, {1, 366}},
};

// A null that stands for whatever is not there. The simple readers refuse null, so a missing part
// fails like a damaged one, and callers need no check of their own.
const Json kAbsent;

// On a value that is not an object, find yields end, so this can be asked of any JSON value.
const Json& member(const Json& object, const char* key) {
    const auto found = object.find(key);
    return found == object.end() ? kAbsent : *found;
}

const Json& element(const Json& list, std::size_t index) {
    // Indexing a constant JSON array past its end is undefined, hence both tests before it.
    return list.is_array() && index < list.size() ? list[index] : kAbsent;
}

bool isWhole(double number) {
    // NaN fails the first test, as it equals nothing, and infinity fails the second. The casts to
    // int in this file rely on the bound, so kLargestNumber must fit an int.
    return std::trunc(number) == number && std::abs(number) <= kLargestNumber;
}

}  // namespace

bool readValue(const Json& stored, bool& value) {
    int flag = 0;
    if (stored.is_boolean()) {
        // Both true and 1 are accepted, and likewise false and 0; a 2 is refused and leaves the
        // value as it was.
        stored.get_to(value);
    } else if (readValue(stored, flag, {0, 1})) {
        value = flag == 1;
    } else {
        return false;
    }
    return true;
}

bool readValue(const Json& stored, int& value, Mark) {
    if (!stored.is_boolean()) return readValue(stored, value, {0, 1});
    value = stored.get<bool>() ? 1 : 0;
    return true;
}

bool readValue(const Json& stored, std::optional<int>& value, Mark mark) {
    int number = 0;
    if (!readValue(stored, number, mark)) return false;
    value = number;
    return true;
}

bool readValue(const Json& stored, double& value, Range range) {
    if (!stored.is_number()) return false;
    const auto number = stored.get<double>();
    // So written that a NaN lies in no range. NOLINTNEXTLINE(readability-simplify-boolean-expr)
    if (!(range.lowest <= number && number <= range.highest)) return false;
    value = number;
    return true;
}

bool readValue(const Json& stored, float& value, Range range) {
    double number = 0;
    if (!readValue(stored, number, range)) return false;
    value = static_cast<float>(number);
    return true;
}

bool readValue(const Json& stored, int& value, Range range) {
    double number = 0;
    // A number written with a fraction point still passes if it is whole: 2.0 becomes 2, while 2.5
    // is refused.
    if (!readValue(stored, number, range) || !isWhole(number)) return false;
    value = static_cast<int>(number);
    return true;
}

bool readValue(const Json& stored, std::string& value) {
    if (stored.is_string()) stored.get_to(value);
    return stored.is_string();
}

bool readValue(const Json& stored, Date& value) {
    // Reading into a local date keeps the caller's value intact if a calendar field fails.
    Date date;
    for (const auto& field : kCalendarFields) {
        if (!readValue(member(stored, field.key), date.*field.member, field.range)) return false;
    }
    // The results are ignored on purpose: month 13 rejects the whole date, but hour 25 merely
    // leaves the hour at its default.
    for (const auto& field : kDetailFields)
        readValue(member(stored, field.key), date.*field.member, field.range);
    readValue(member(stored, "daylightSaving"), date.daylightSaving);
    value = date;
    return true;
}

bool readValue(const Json& stored, std::optional<Date>& value) {
    // An empty object is how storedForm writes a missing date. It is sound, and the value keeps
    // what it held.
    if (stored == Json::object()) return true;
    Date date;
    if (!readValue(stored, date)) return false;
    value = date;
    return true;
}

bool readValue(const Json& stored, std::map<int, double>& value) {
    if (!stored.is_object()) return false;
    for (const auto& entry : stored.items()) {
        const std::string& key = entry.key();
        int board = 0;
        double score = 0;
        // The whole key must be digits: "3a" stops early. An empty key or a number too large for
        // an int leaves board at 0, which the next test refuses.
        const bool numbered =
            std::from_chars(key.data(), key.data() + key.size(), board).ptr == key.data() + key.size();
        if (numbered && board > 0 && readValue(entry.value(), score)) value[board] = score;
    }
    // Each refused entry leaves the map smaller than the stored table: {"3": 10, "x": 5} keeps
    // board 3 but returns false. The comparison needs a map that is empty at the start.
    return value.size() == stored.size();
}

bool readValue(const Json& stored, Money& value) {
    // Both halves are read before they are combined, as a direct && would skip the gems when the
    // coins are damaged.
    const bool coins = readValue(element(stored, 0), value.coins);
    const bool gems = readValue(element(stored, 1), value.gems);
    return coins && gems;
}

bool readValue(const Json& stored, PartLists& value) {
    bool sound = stored.is_array();
    for (std::size_t slot = 0; slot < value.size(); ++slot) {
        // The first item is always owned: a slot in which nothing is could not be worn.
        for (std::size_t item = 1; item < value[slot].size(); ++item) {
            const Json& part = element(element(stored, slot), item);
            // Items that the file lacks are skipped without counting as damage, so a list saved
            // with fewer items still reads as sound. The &= does not short-circuit, so one bad
            // flag does not stop the later ones from being read.
            if (!part.is_null()) sound &= readValue(member(part, "unlock"), value[slot][item].unlock);
        }
    }
    return sound;
}

bool readValue(const Json& stored, Outfit& value, const PartLists& choices) {
    bool sound = true;
    for (std::size_t slot = 0; slot < value.size(); ++slot) {
        // Each slot is bounded by its own number of items: with five to choose from, 1 to 5 pass.
        // A refused slot keeps its earlier item while the others are still read.
        sound &=
            readValue(element(stored, slot), value[slot], {1, static_cast<double>(choices[slot].size())});
    }
    return sound;
}

bool readValue(const Json& stored, Leaderboard& value) {
    if (!stored.is_array()) return false;
    Leaderboard board;
    for (const Json& row : stored) {
        LeaderboardEntry entry;
        readValue(member(row, "name"), entry.name);
        entry.name = typableName(std::move(entry.name));
        // A row needs a score but can do without a proper name. Rows without one, and those beyond
        // kBoardRows, are left out, which makes the sizes below differ and the result false.
        if (readValue(member(row, "score"), entry.score) && board.size() < kBoardRows) board.push_back(entry);
    }
    value = std::move(board);
    return value.size() == stored.size();
}

Json storedForm(bool value) {
    return value;
}

Json storedForm(int value) {
    return value;
}

Json storedForm(const std::optional<int>& value) {
    return value ? Json(*value) : Json();
}

Json storedForm(double value) {
    // Whole numbers are stored as integers, so a score of 12.0 is written as 12 and one of 9.5
    // stays a fraction.
    return isWhole(value) ? Json(static_cast<int>(value)) : Json(value);
}

Json storedForm(const std::string& value) {
    return value;
}

Json storedForm(const Date& value) {
    Json stored{{"daylightSaving", value.daylightSaving}};
    for (const auto& field : kCalendarFields) stored[field.key] = value.*field.member;
    for (const auto& field : kDetailFields) stored[field.key] = value.*field.member;
    return stored;
}

Json storedForm(const std::optional<Date>& value) {
    return value ? storedForm(*value) : Json::object();
}

Json storedForm(const std::map<int, double>& value) {
    Json stored = Json::object();
    // JSON object keys are strings, so board 3 is stored under "3", which the reader parses back.
    for (const auto& [board, score] : value) stored[std::to_string(board)] = storedForm(score);
    return stored;
}

Json storedForm(const Money& value) {
    return Json::array({value.coins, value.gems});
}

Json storedForm(const PartLists& value) {
    Json stored = Json::array();
    for (const auto& parts : value) {
        // The reference is used up before the next emplace_back, which may move the elements and
        // leave it dangling.
        Json& list = stored.emplace_back(Json::array());
        for (const PartRecord& part : parts) list.push_back({{"unlock", part.unlock ? 1 : 0}});
    }
    return stored;
}

Json storedForm(const Outfit& value) {
    return value;
}

Json storedForm(const Leaderboard& value) {
    Json stored = Json::array();
    // Inside the braces, pairs that begin with a string make up an object, so each row is stored
    // with the keys name and score.
    for (const auto& [name, score] : value) stored.push_back({{"name", name}, {"score", storedForm(score)}});
    return stored;
}

}  // namespace tufflo

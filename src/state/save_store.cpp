/*
 * Translates between typed values and the JSON content that the file object holds in memory. Reads
 * come from that content and never touch the disk, while a write changes it first and then, if
 * asked to flush, saves all of it.
 */
#include "state/save_store.h"

#include <nlohmann/json.hpp>

#include "state/stored_values.h"

namespace tufflo {

// The file is given the member, since the parameter has already been moved from.
SaveStore::SaveStore(const std::filesystem::path& documents, Console console)
    : console_(std::move(console)), file_(documents / "savedData.json", console_) {}

template <class T>
std::optional<T> SaveStore::getSaveValue(const std::string& key) const {
    const auto stored = file_.content().find(key);
    if (stored == file_.content().end()) return std::nullopt;
    T value{};
    if (readValue(*stored, value)) return value;
    // A board that has lost some of its rows is still worth the others.
    const bool partly = value != T{};
    console_.print("the saved value {} is damaged; {}", key,
                   partly ? "using what is sound" : "using its default");
    if (partly) return value;
    return std::nullopt;
}

// The template's body is visible only here, so each type that callers read needs its own
// instantiation; without one they fail to link.
template std::optional<std::string> SaveStore::getSaveValue(const std::string&) const;
template std::optional<int> SaveStore::getSaveValue(const std::string&) const;
template std::optional<double> SaveStore::getSaveValue(const std::string&) const;
template std::optional<Leaderboard> SaveStore::getSaveValue(const std::string&) const;

void SaveStore::setSaveValue(const std::string& key, const std::optional<SaveValue>& value, bool flush) {
    if (value) {
        file_.content()[key] = std::visit([](const auto& typed) { return storedForm(typed); }, *value);
    } else {
        file_.content().erase(key);
    }
    if (flush) file_.write();
}

}  // namespace tufflo

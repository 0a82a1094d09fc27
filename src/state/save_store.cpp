#include "state/save_store.h"

#include <nlohmann/json.hpp>

#include "state/stored_values.h"

namespace tufflo {

SaveStore::SaveStore(const std::filesystem::path& documents, Console console)
    : file_(documents / "savedData.json", std::move(console)) {}

template <class T>
std::optional<T> SaveStore::getSaveValue(const std::string& key) const {
    const auto stored = file_.content().find(key);
    if (stored == file_.content().end()) return std::nullopt;
    T value{};
    // A board that has lost some of its rows is still worth the others.
    if (readValue(*stored, value) || value != T{}) return value;
    return std::nullopt;
}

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

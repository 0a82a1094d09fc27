#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/storage/json_file.h"
#include "state/leaderboard.h"

namespace tufflo {

/// The keys of the save store. Boards count from 1.
struct SaveKey {
    static std::string playerName(std::string_view family) { return fmt::format("unm_{}", family); }
    static std::string board(std::string_view family, int number) {
        return fmt::format("ldb_{}{}", family, number);
    }
    static std::string bestScore(std::string_view mode) { return fmt::format("hscr_{}", mode); }
    static std::string chosenBoard(std::string_view mode) { return fmt::format("ldbid_{}", mode); }
};

using SaveValue = std::variant<std::string, int, double, Leaderboard>;

/// The player's name, the local boards and the best scores, kept by key in "savedData.json". A write that
/// fails is reported on the console, and the store goes on from memory.
class SaveStore {
public:
    SaveStore(const std::filesystem::path& documents, Console console);

    /// `T` is one of the types of a `SaveValue`. A value of another type, or out of its range, counts as
    /// absent, and a board keeps the rows that are sound; either is reported on the console.
    template <class T>
    std::optional<T> getSaveValue(const std::string& key) const;
    /// An absent value removes the key. To flush is to write the whole store.
    void setSaveValue(const std::string& key, const std::optional<SaveValue>& value, bool flush = true);
    void clearSaveValue(const std::string& key) { setSaveValue(key, std::nullopt); }

    /// What has been loaded stays, and is written again by the next flush.
    void deleteSaveFile() const { file_.remove(); }

private:
    Console console_;
    JsonFile file_;
};

}  // namespace tufflo

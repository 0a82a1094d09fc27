#pragma once

#include <filesystem>

#include "engine/storage/json_file.h"
#include "state/game_data_module.h"
#include "state/game_modes.h"
#include "state/status.h"

namespace tufflo {

/// The status, kept in "status.json". Its fields are read and written directly, and reach the file only
/// through `save`. A stored value that cannot be right gives way to the first run's; keys that this build
/// does not know are kept.
class StatusStore : public Status {
public:
    StatusStore(const std::filesystem::path& documents, Console console, const Family& family,
                const GameDataModule& data, const Date& today);

    /// Whether the file does not say that a first run is behind it.
    bool isFirstRun() const;
    /// Gives every field its first run's value; the park's best scores are kept.
    void startAfresh();

    /// A failure is reported on the console, and changes neither the file nor the fields.
    bool save();
    /// Deletes the file, and forgets what was in it.
    void erase();

private:
    void load();

    Console console_;
    Family family_;
    int difficulties_;
    Status firstRun_;
    JsonFile file_;
};

}  // namespace tufflo

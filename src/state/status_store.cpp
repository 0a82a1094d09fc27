/*
 * Carries the status between its fields and the JSON file. forEachField is the one list of stored
 * fields, and load and save both walk it, so a field added there is read and written under the
 * same key. The constructor sets the first run's values, keeps a copy of them for later resets,
 * and then lets the stored values replace them field by field.
 */
#include "state/status_store.h"

#include <nlohmann/json.hpp>

#include "frames/climb.h"
#include "state/stored_values.h"

namespace tufflo {
namespace {

using Json = nlohmann::json;

constexpr Range kVolume{0, 1};
constexpr Range kCount{0, kLargestNumber};
/// Small enough that taking them all back at once cannot overflow the wallet.
constexpr Range kDailyRewards{0, 100'000};

Range oneTo(std::integral auto count) {
    return {1, static_cast<double>(count)};
}

/// Calls `visit(key, field)` or `visit(key, field, range)` for every field that the family stores.
void forEachField(Status& status, const Family& family, int difficulties, auto visit) {
    // The Mark tag selects the reader that takes a boolean as well as 0 or 1 into an int.
    visit("fbpublish", status.fbpublish, Mark{});
    visit("ratedone", status.ratedone, Mark{});
    visit("musicOFF", status.musicOFF);
    visit("sfxOFF", status.sfxOFF);
    visit("volbgm", status.volbgm, kVolume);
    visit("volsfx", status.volsfx, kVolume);
    visit("d_install", status.d_install);
    visit("d_lastdrwd", status.d_lastdrwd);
    visit("d_lastexit", status.d_lastexit);
    visit("r_ttldrwd", status.r_ttldrwd, kDailyRewards);
    visit("r_ttlplay", status.r_ttlplay, kCount);
    visit("r_ttlfrd", status.r_ttlfrd, kCount);
    visit("r_ttlshr", status.r_ttlshr, kCount);
    visit("hscr", status.hscr);
    if (family == kClimbFamily) {
        visit("cur_chr", status.cur_chr, oneTo(ClimbFrame::kChoices));
        visit("cur_tileO", status.cur_tileO, oneTo(ClimbFrame::kChoices));
        visit("cur_tileX", status.cur_tileX, oneTo(ClimbFrame::kChoices));
        visit("hscr_cls", status.hscr_cls, kCount);
        visit("hscr_acd", status.hscr_acd, kCount);
        visit("hscr_zen", status.hscr_zen, kCount);
        visit("hscr_rly", status.hscr_rly, kCount);
    }
    if (family == kFlapFamily) {
        // The upper bounds come from the item lists, whose sizes are set by the game data and not
        // changed by reading. With four worlds the range is 1 to 4, so a stored 5 is refused and
        // the default stays.
        visit("cur_wld", status.cur_wld, oneTo(status.cur_cprtset[kWorldSlot].size()));
        visit("cur_cprtset", status.cur_cprtset);
        visit("cur_chrset", status.cur_chrset, status.cur_cprtset);
        visit("cur_diffc", status.cur_diffc, oneTo(difficulties));
        visit("cur_currency", status.cur_currency);
        visit("r_hiscore", status.r_hiscore, kCount);
        visit("r_ttlscr", status.r_ttlscr, kCount);
        visit("r_ttlearncoins", status.r_ttlearncoins);
        visit("r_ttlearngems", status.r_ttlearngems);
    }
}

Status firstRunStatus(const GameDataModule& data, const Date& today) {
    return {.d_install = today,
            .d_lastdrwd = today,
            .cur_chrset = data.chr,
            .cur_cprtset = data.cprts,
            .cur_currency = {data.coins, data.gems}};
}

void printOwnedParts(const Console& console, const PartLists& parts) {
    // Slots and items are printed counting from 1, and the flag as 0 or 1.
    for (std::size_t slot = 0; slot < parts.size(); ++slot) {
        for (std::size_t item = 0; item < parts[slot].size(); ++item) {
            console.print("global part i,k: {} {} saved part unlocked: {:d}", slot + 1, item + 1,
                          parts[slot][item].unlock);
        }
    }
}

}  // namespace

// The order matters. The Status base is filled first, firstRun_ copies it before the file has
// touched it, and file_ takes console_, which is declared earlier and so already exists. load
// comes last because it needs them all.
StatusStore::StatusStore(const std::filesystem::path& documents, Console console, const Family& family,
                         const GameDataModule& data, const Date& today)
    : Status(firstRunStatus(data, today)),
      console_(std::move(console)),
      family_(family),
      difficulties_(data.difcs),
      firstRun_(*this),
      file_(documents / "status.json", console_) {
    load();
}

void StatusStore::load() {
    // The limits are passed on as a pack, so a field's type and its limits together select the
    // readValue overload.
    forEachField(*this, family_, difficulties_, [&](const char* key, auto& field, const auto&... limits) {
        const auto stored = file_.content().find(key);
        // A missing key is no damage: the field silently keeps its first run's value. When a list
        // or table is refused, the parts of it that could be read are already in the field.
        if (stored != file_.content().end() && !readValue(*stored, field, limits...)) {
            console_.print("the status value {} is damaged; using its default", key);
        }
    });
    if (!isFirstRun()) printOwnedParts(console_, cur_cprtset);
}

bool StatusStore::isFirstRun() const {
    // A marker of the wrong type is one damaged value, and no reason to throw away the others.
    const auto marker = file_.content().find("firstrun");
    // No marker, or a number other than 0, means a first run; save writes the 0. A marker such as
    // "x" counts as a later run, so the remaining values stay in use.
    return marker == file_.content().end() || (marker->is_number() && *marker != 0);
}

void StatusStore::startAfresh() {
    // The assignment below overwrites hscr with the empty table of the first run, so the scores
    // are moved out before it and back after it. The cast limits the assignment to the Status
    // part, leaving the file and firstRun_ alone.
    auto bestScores = std::move(hscr);
    static_cast<Status&>(*this) = firstRun_;
    hscr = std::move(bestScores);
    console_.print("status data initiated");
}

bool StatusStore::save() {
    // The loaded content is edited in place rather than rebuilt, which is why unknown keys
    // survive.
    Json& content = file_.content();
    content["firstrun"] = 0;
    // Tables of the file's format that no game fills yet.
    content.emplace("fbdata", Json::object());
    if (family_ == kFlapFamily) content.emplace("cur_wldset", Json::object());
    forEachField(*this, family_, difficulties_, [&](const char* key, const auto& field, const auto&...) {
        Json stored = storedForm(field);
        // An optional number without a value comes back as null. Its key is then removed, so that
        // the next load finds nothing and leaves the field empty.
        if (stored.is_null()) {
            content.erase(key);
        } else {
            content[key] = std::move(stored);
        }
    });
    return file_.write();
}

void StatusStore::erase() {
    file_.remove();
    // Without its marker the content reads as a first run again, and the next save has no old keys
    // to write back. Unlike startAfresh, this drops the best scores too.
    file_.content() = Json::object();
    static_cast<Status&>(*this) = firstRun_;
}

}  // namespace tufflo

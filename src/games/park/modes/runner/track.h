#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "games/park/field/spawning.h"
#include "games/park/modes/runner/runner_control.h"

// What the runner modes share: a ring of areas laid end to end behind the map's own start, and who is on it.

namespace tufflo::park {

inline constexpr Boundary kLanes{.top = 5, .bot = 11};
/// The columns of one area.
inline constexpr int kMapSectionSize = 8;
/// The first sections are the map's own.
inline constexpr int kStartSections = 2;
inline constexpr int kStartColumns = kStartSections * kMapSectionSize;

/// The field of a runner mode, with what they all have in common added.
constexpr FieldRules onTrack(FieldRules rules) {
    rules.map = {.wrap = {.x = true}, .sortsSprites = true};
    rules.Ads_BannerPos = BannerPosition::top;
    rules.uipasoy = 32;
    return rules;
}

/// Puts the player in the middle lane, with the camera looking ahead of it, and the monkeys who cheer it off.
Creature& spawnRunner(Field& field, int column);

/// Gives a runner its rider or its rocket.
void equip(Field& field, Creature& runner, Kind addon, Look look = {});

/// Fills each section after the start with an area; the first of the ids is passed over.
void layAreas(Field& field, const std::vector<int>& ids);

/// Strews the track up to a column, sparing what is protected.
void decorateTrack(Field& field, double probability, int lastColumn);

/// Makes a ring endless: well ahead of the runner, out of sight, it rewrites one column after another from
/// areas that grow harder.
class TrackStream {
public:
    /// Lays the first lap.
    TrackStream(Field& field, const Creature& runner);

    int curSection = 1;  ///< how many sections the runner has entered

    /// Counts the runner's section, and answers whether it is a new one.
    bool enterSection();

    /// When the runner has reached a new column, rewrites the next one ahead from the section's area, and
    /// answers its cells.
    std::optional<CellRange> advance();
    /// The same from a named area that is so many columns wide.
    std::optional<CellRange> advance(std::string_view area, int width);

    /// Strews a column that has been rewritten and cleared, as its last touch.
    void finish(const CellRange& column, double decorProbability);

private:
    void keepGuestsClear(const CellRange& column);

    Field& field_;
    const Creature& runner_;
    std::vector<int> TabAreaIndex_;  ///< the area of each section
    int spareArea_ = 1;              ///< of a section beyond those
    int refreshSection_ = 1;         ///< the section of the ring that the runner is in
    int ddregen_ = 0;                ///< the column that was rewritten last
};

}  // namespace tufflo::park

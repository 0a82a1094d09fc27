#pragma once

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/core/fault.h"
#include "engine/display/screen_metrics.h"

// The mode codes, and what each of them selects.

namespace tufflo {

/// What the games that share their scenes, data and pictures have in common.
struct Family {
    std::string_view code;  ///< in the names of its scenes, folders, sheets and saved values
    Orientation orientation = Orientation::portrait;
    std::string_view theme = "ZRB";
    std::string_view version = "1.0.0";
    int localBoards = 0;

    constexpr bool operator==(const Family&) const = default;
};

inline constexpr Family kParkFamily{"TFLPrk", Orientation::landscape, "TFL", "1.0.6", 7};
inline constexpr Family kClimbFamily{.code = "ZScl", .version = "1.0.6", .localBoards = 4};
inline constexpr Family kFlapFamily{.code = "ZG", .version = "1.0.9", .localBoards = 1};
inline constexpr Family kQuestFamily{"ZTrk2", Orientation::landscape};
inline constexpr Family kSwipeFamily{"ZFlk"};
inline constexpr Family kHopperFamily{"ZH"};

struct GameMode {
    std::string_view code;
    std::string_view displayName;
    Family family;
    std::string_view program;  ///< empty for a code that is no game to build
};

inline constexpr std::array kGameModes{
    GameMode{"TFLPrk", "Tufflo Park", kParkFamily, "tufflo-park"},
    GameMode{"TMch", "Tufflo Munch", kParkFamily, "tufflo-munch"},
    GameMode{"TRsc", "Tufflo Rescue", kParkFamily, "tufflo-rescue"},
    GameMode{"TPrd", "Tufflo Parade", kParkFamily, "tufflo-parade"},
    GameMode{"TChs", "Tufflo Chase", kParkFamily, "tufflo-chase"},
    GameMode{"TJog", "Tufflo Jog", kParkFamily, "tufflo-jog"},
    GameMode{"TSpr", "Tufflo Sprint", kParkFamily, "tufflo-sprint"},
    GameMode{"TBlt", "Tufflo Bolt", kParkFamily, "tufflo-bolt"},
    GameMode{"TEsc", "Tufflo Escape", kParkFamily},
    GameMode{"TBur", "", kParkFamily},
    GameMode{"ZScl", "Zorbi Scalo", kClimbFamily, "zorbi-scalo"},
    GameMode{"ZG", "Zorbi Glido", kFlapFamily, "zorbi-glido"},
    GameMode{"ZTrk2", "Zorbi Trek 2", kQuestFamily, "zorbi-trek2"},
    GameMode{"ZFlk", "Zorbi Flicko", kSwipeFamily, "zorbi-flicko"},
    GameMode{"ZH", "Zorbi Hopper", kHopperFamily},
};

/// Throws a Fault for a code that is not in the table.
inline const GameMode& gameMode(std::string_view code) {
    const auto* found = std::ranges::find(kGameModes, code, &GameMode::code);
    if (found == kGameModes.end()) throw Fault("\"{}\" is not a mode code", code);
    return *found;
}

}  // namespace tufflo

#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "state/leaderboard.h"
#include "state/status.h"

// The rules of the four ways to climb. Times are in seconds.

namespace tufflo::climb {

/// Every tile sets the clock anew, each time a little shorter.
struct Allowance {
    double seconds;
    double lessPerTile;
};

/// More time for every so many tiles.
struct Bonus {
    int everyTiles;
    double seconds;
};

struct Mode {
    std::string_view name;
    std::string_view instruction;
    int board;  ///< its local leaderboard, and its place in the menu
    double Status::*best;

    /// With a goal the clock counts up, and the result is the time taken to climb so many tiles. Without one
    /// it counts down, and the result is the number of tiles.
    std::optional<int> goal;
    int startClock = 0;
    std::optional<Allowance> allowance;
    std::optional<Bonus> bonus;
    bool announcesTimeUp = false;

    constexpr ScoreOrder order() const { return goal ? ScoreOrder::small : ScoreOrder::large; }
    constexpr bool beats(double result, double other) const { return goal ? result < other : result > other; }
};

inline constexpr Mode kClassic{
    .name = "Classic",
    .instruction = "Climb 30 tiles as fast as you can",
    .board = 1,
    .best = &Status::hscr_cls,
    .goal = 30,
};
inline constexpr Mode kArcade{
    .name = "Arcade",
    .instruction = "Climb as many tiles in 10 second",
    .board = 2,
    .best = &Status::hscr_acd,
    .startClock = 10,
    .announcesTimeUp = true,
};
inline constexpr Mode kZen{
    .name = "Zen",
    .instruction = "Climb to next tile in a short moment",
    .board = 3,
    .best = &Status::hscr_zen,
    .startClock = 1,
    .allowance = Allowance{.seconds = 0.5, .lessPerTile = 0.004},
};
inline constexpr Mode kRelay{
    .name = "Relay",
    .instruction = "Climb every 25 tiles gain 5 second bonus",
    .board = 4,
    .best = &Status::hscr_rly,
    .startClock = 5,
    .bonus = Bonus{.everyTiles = 25, .seconds = 5},
};

inline constexpr std::array kModes{kClassic, kArcade, kZen, kRelay};

}  // namespace tufflo::climb

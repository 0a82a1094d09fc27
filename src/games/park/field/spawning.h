#pragma once

#include <optional>

#include "games/park/field/field.h"

// How creatures come onto the field and leave it.

namespace tufflo::park {

/// What a creature is, which decides its animations, its record and its roster.
enum class Kind {
    player,      ///< a sheep tinted red, in `players`
    fullwolf,    ///< the wolf that turns all four ways, in `players`
    sheep,       ///< asleep, in `flock` or `strays`
    zrbTRsc,     ///< a monkey at its post
    zrbGuest,    ///< a monkey that looks on
    wlf,         ///< a wolf seen from the side, in `pack`
    bunnyrider,  ///< in `addons`
    rocketpack,  ///< in `addons`
    cloud,
};

/// Which of its kind a creature is, counted from 1.
struct Look {
    constexpr Look(int number = 1) : number(number) {}
    constexpr Look(SheepLook look) : number(static_cast<int>(look)) {}
    constexpr Look(WolfLook look) : number(static_cast<int>(look)) {}
    constexpr Look(MonkeyRole role) : number(static_cast<int>(role)) {}

    int number;
};

/// One of the first four looks of a sheep, by chance.
inline constexpr Look kAnyFreeSheep{0};

/// So many different monkeys look on.
inline constexpr int kGuestMonkeys = 4;

/// Its number is how many cells the blast reaches.
enum class BombSize { none, bombS, bombM, bombL };

struct SpawnOptions {
    std::optional<float> levelWidth;  ///< how large it is drawn; by default as large as its frames
    BombSize bomb = BombSize::none;   ///< counts only for a sheep of the bomb look
    Roster* roster = nullptr;         ///< in place of its kind's
};

Creature& spawnObj(Field& field, Kind kind, Cell cell, Look look = {}, const SpawnOptions& options = {});

/// Makes a creature the one that the player walks about, and turns it to the viewer.
void castAsPlayer(Creature& creature);

/// Spawns what a map's `respawn` marker names: "wolf", "sheep", "bomb", "sheepyellow" or "sheepbrown".
void respawnKind(Field& field, std::string_view kind, Cell cell);
/// Does so, by chance, on each of these cells that bears the marker.
void respawnAtMarkers(Field& field, const Marker& marker, double ratio, const CellRange& cells);

/// For a creature that has left its rosters. Once the game is over it stays, faded, on the map.
void objFadeRemove(Field& field, Creature& creature);

}  // namespace tufflo::park

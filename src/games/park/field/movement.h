#pragma once

#include <optional>

#include "games/park/field/field.h"

// How creatures get from cell to cell.

namespace tufflo::park {

/// The sound and the flying blades of one that goes into grass or out of it.
void rustleGrass(Field& field, const Creature& mover);

enum class Footing { free, grass, stop };

/// What a player-style step finds in a cell. Asking has its effects: grass is eaten or hides the mover.
Footing checkTileStep(Field& field, Creature& mover, Cell cell);

struct MoveOptions {
    bool checksOwnCell = false;
    bool animates = true;
    Cell extra;  ///< shifts the landing to a cell that has not been tested
};

/// A player-style step at the mover's `mvspd`. Nothing happens without a direction or while it is stunned; a
/// refused step sets `isStopped`.
void objMoveDir(Field& field, Creature& mover, std::optional<Direction> direction,
                const MoveOptions& options = {});

/// Whether the player has swiped another way than the one in which it was stopped.
bool swipedFree(const Field& field, const Creature& player);

/// The player's step in the modes that are walked by swipes: on in the last swiped direction whenever a glide
/// has ended, and standing still while it is stopped.
void walkBySwipe(Field& field, Creature& player);

/// A plain step at the mover's `mvspd`, which may be asked for on every frame. A refused one sets
/// `isStopped`.
void objStep(const Field& field, Creature& mover, Direction direction);

/// After a refused step, faces a way to the side and clears `isStopped`.
void objTurnWhenBlocked(Field& field, Creature& mover);

/// Now and then, and by chance, faces the way that the command tile underfoot points; never backwards.
void followCmdTile(Field& field, Creature& mover, double chance);

/// One frame of a drowsy companion: a step now and then, by chance unless a way is given, and then sleep.
void objWander(Field& field, Creature& mover, std::optional<Direction> direction = {});

/// A puff of smoke from the mover's heels.
void kickUpDust(Field& field, const Creature& mover, Emitter& emitter, Emission emission);

/// Coasts to a halt over `offset` level units, with a puff of smoke when it is given an emitter.
void objSlide(Field& field, Creature& mover, Emitter* emitter, Vec2 offset = {}, Millis time = 1000ms);

}  // namespace tufflo::park

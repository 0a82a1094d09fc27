#pragma once

#include "games/park/field/field.h"

// Combos, the bonus and the clock.

namespace tufflo::park {

/// One more in a row.
void stepCombo(Field& field);
/// Ends the row, and pays what it has earned.
void closeCombo(Field& field);
/// Once a frame: keeps the counter over the player, and closes a combo that has waited too long.
void updateCombo(Field& field);

/// Sends `curBonus` flying to the score, which it reaches 1500 ms later.
void payBonus(Field& field);

enum class Count { minus, add };

/// Moves `curTime` by one frame's time, and shows it in whole seconds; by default on `textTime`.
void tickClock(Field& field, Count count = Count::minus, Text* label = nullptr);

/// Pays the open bonus, rings the bell, and says why.
void ringOut(Field& field, std::string_view text);

/// Ends a game whose clock has run out, with "Time Up!".
void endIfTimeIsUp(Field& field);

}  // namespace tufflo::park

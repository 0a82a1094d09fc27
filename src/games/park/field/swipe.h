#pragma once

#include "engine/input/touch.h"
#include "games/park/field/game_state.h"

namespace tufflo::park {

/// Reads a touch that nothing else has claimed. When it ends it starts a game that waits, and sets `nswp`;
/// if it has come far enough, it sets `dswp` too.
void onSwipe(GameState& state, const Touch& touch);

}  // namespace tufflo::park

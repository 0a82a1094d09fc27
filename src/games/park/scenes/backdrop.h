#pragma once

#include "engine/display/group.h"
#include "games/park/park.h"

// Still views of a map, from a place chosen by chance.

namespace tufflo::park {

/// The current mode's map, decorated as it is in play.
void addTitleBackdrop(Park& park, Group& parent);
void addBoardBackdrop(Park& park, Group& parent);

}  // namespace tufflo::park

#pragma once

#include "engine/display/group.h"
#include "games/park/park.h"

namespace tufflo::park {

/// The collection's tiles, one for each mode of the edition. The only way out is into a game.
class ModePicker : public Group {
public:
    ModePicker(Stage& stage, Park& park);
};

}  // namespace tufflo::park

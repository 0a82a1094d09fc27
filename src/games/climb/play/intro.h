#pragma once

#include "games/climb/modes.h"
#include "kit/kit.h"

namespace tufflo::climb {

/// Says what a mode asks, and keeps touches from the wall until the player starts the game or goes back.
class Intro : public Group {
public:
    Intro(Stage& stage, Kit& kit, const Mode& mode);
};

}  // namespace tufflo::climb

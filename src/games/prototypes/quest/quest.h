#pragma once

#include "games/park/park.h"

namespace tufflo::prototypes::quest {

/// The unfinished quest game. It began as a mode of the park, whose sounds and results scene it still has,
/// although nothing leads to the results.
class Quest : public park::Park {
public:
    Quest(Kit& kit, Services& services);
};

GameDataModule questData(Audio& audio);

}  // namespace tufflo::prototypes::quest

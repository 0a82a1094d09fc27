#pragma once

#include <memory>

#include "games/common/game_family.h"

namespace tufflo {

/// How start-up gets at a family. This table is the only place that knows which games exist.
struct FamilyEntry {
    Family family;
    GameDataModule (*loadData)(Audio& audio, const BuildSwitches& switches);
    std::unique_ptr<GameFamily> (*start)(Kit& kit, Services& services);
};

/// Throws a Fault for a build whose family has no game.
const FamilyEntry& familyOf(const BuildSwitches& switches);

}  // namespace tufflo

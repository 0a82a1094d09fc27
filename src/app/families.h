#pragma once

#include <functional>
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

/// Defines the test beds, which every build has and no game leads to. `unloadModules` is to make the settings
/// and whatever else has kept state since start-up as new.
std::unique_ptr<GameFamily> startTestBeds(Kit& kit, Services& services, std::function<void()> unloadModules);

}  // namespace tufflo

#pragma once

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "state/settings.h"
#include "state/status.h"

// What the next flight is flown in: the flyer's five parts, and the world.

namespace tufflo::flap {

/// The record of the item that is equipped in a slot.
const PartRecord& equipped(const Status& status, int slot);

void equip(Settings& settings, Status& status, int slot, int item);

/// Equips one of the owned items in every slot, by chance. A slot that owns nothing keeps its item.
void randomSetting(Settings& settings, Status& status, Random& random, const Console& console);

}  // namespace tufflo::flap

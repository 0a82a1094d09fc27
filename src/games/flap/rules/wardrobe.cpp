/*
 * Reads and changes the equipped items, whose numbers count from 1; random choices go through
 * equip() too, which keeps the world settings in step.
 */
#include "games/flap/rules/wardrobe.h"

#include <algorithm>

namespace tufflo::flap {

const PartRecord& equipped(const Status& status, int slot) {
    return status.cur_cprtset[slot][status.cur_chrset[slot] - 1];
}

void equip(Settings& settings, Status& status, int slot, int item) {
    status.cur_chrset[slot] = item;
    // Both copies are refreshed whichever slot changed, so they cannot drift from the equipped
    // world.
    status.cur_wld = settings.bgwld = status.cur_chrset[kWorldSlot];
}

void randomSetting(Settings& settings, Status& status, Random& random, const Console& console) {
    for (int slot = 0; slot <= kWorldSlot; ++slot) {
        const std::vector<PartRecord>& items = status.cur_cprtset[slot];
        // Without an owned item the draw below would never end; an empty list is skipped here too.
        if (std::ranges::none_of(items, &PartRecord::unlock)) continue;

        int drawn = 0;
        do {
            drawn = random(static_cast<int>(items.size()));
            console.print("Part {} randomseed: {}", slot + 1, drawn);
        } while (!items[drawn - 1].unlock);
        equip(settings, status, slot, drawn);
        console.print("Set part {} to randomseed: {}", slot + 1, drawn);
    }
}

}  // namespace tufflo::flap

/*
 * Applies browsing and buying directly to the settings and status it refers to, and itself stores
 * only which item each slot shows. Item numbers count from 1, so list lookups subtract one.
 */
#include "games/flap/rules/shop.h"

#include <algorithm>
#include <utility>

#include "games/flap/rules/wardrobe.h"

namespace tufflo::flap {

Shop::Shop(Settings& settings, Status& status, ShopTerms terms)
    : settings_(settings), status_(status), terms_(terms), shown_(status.cur_chrset) {}

Shop::Standing Shop::standing(int slot) const {
    if (shownRecord(slot).unlock || terms_.allOwned) return Standing::owned;
    return offers(slot, shown_[slot]) ? Standing::forSale : Standing::notOffered;
}

bool Shop::browse(int slot, int steps) {
    // From item 4 of 5, three steps on stop at 5 and still count as a change. The list must not be
    // empty, or the clamp's limits would cross.
    const int before = std::exchange(shown_[slot], std::clamp(shown_[slot] + steps, 1, count(slot)));
    if (standing(slot) == Standing::owned) equip(settings_, status_, slot, shown_[slot]);
    return shown_[slot] != before;
}

bool Shop::buy(int slot) {
    PartRecord& item = status_.cur_cprtset[slot][shown_[slot] - 1];
    int& purse = status_.cur_currency[item.costtype];
    if (standing(slot) != Standing::forSale || item.cost > purse) return false;

    // A price equal to the purse is accepted and leaves 0.
    purse -= item.cost;
    item.unlock = true;
    equip(settings_, status_, slot, shown_[slot]);
    return true;
}

}  // namespace tufflo::flap

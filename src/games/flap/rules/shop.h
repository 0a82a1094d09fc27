#pragma once

#include "state/settings.h"
#include "state/status.h"

namespace tufflo::flap {

struct ShopTerms {
    bool editionLimits = true;  ///< else every item of a list is for sale
    bool allOwned = false;      ///< for trying on outfits in a debug build
};

/// The shop without its screen: the item on show in each slot, and what showing and buying it do to the
/// outfit and the wallet.
class Shop {
public:
    enum class Standing { owned, forSale, notOffered };

    /// Each slot starts on the item that is equipped.
    Shop(Settings& settings, Status& status, ShopTerms terms);

    int count(int slot) const { return static_cast<int>(status_.cur_cprtset[slot].size()); }
    bool offers(int slot, int item) const {
        return !terms_.editionLimits || item <= settings_.datacprtlmt[slot];
    }

    int shown(int slot) const { return shown_[slot]; }
    const PartRecord& shownRecord(int slot) const { return status_.cur_cprtset[slot][shown_[slot] - 1]; }
    Standing standing(int slot) const;

    /// Moves along a slot's list, no further than its ends, and equips the item there if it is owned. Answers
    /// whether another item is on show now.
    bool browse(int slot, int steps);

    /// Pays for the item on show and equips it. Nothing changes unless it is for sale and can be afforded.
    bool buy(int slot);

private:
    Settings& settings_;
    Status& status_;
    ShopTerms terms_;
    Outfit shown_;
};

}  // namespace tufflo::flap

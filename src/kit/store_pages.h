#pragma once

#include <cstddef>

#include "kit/kit.h"

// The pages of the store: those of the paid editions, and its rate-this-app pop-up. Every button that asks
// for one comes here, so that on a platform without a store each says the same, and none does nothing.

namespace tufflo {

/// Answers whether the platform has a store, and when it has none tells the player so.
bool findStore(Kit& kit);

/// Opens the page of entry `entry` of `lnk_plus`.
void openPaidEdition(Kit& kit, std::size_t entry);

/// Opens the store's rate-this-app pop-up, and answers whether there is one. Nothing is learnt of
/// what the player does with it.
bool rateApp(Kit& kit);

}  // namespace tufflo

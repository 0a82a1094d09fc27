#pragma once

#include "kit/kit.h"

// What the overlay's panels hold. Each is laid out around its origin, the centre of the panel frame.

namespace tufflo {

/// One of the maker's other games, by chance, large and as a banner.
void fillPromotionPanel(Kit& kit, Group& panel);
void fillHelpPanel(Kit& kit, Group& panel);
void fillSettingsPanel(Kit& kit, Group& panel, Volumes& volumes);
void fillCreditsPanel(Kit& kit, Group& panel, OverlayMode mode);

}  // namespace tufflo

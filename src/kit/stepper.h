#pragma once

#include <functional>
#include <vector>

#include "kit/sheet_button.h"

namespace tufflo {

/// A button that shows one of several choices, which count from 1. Each press steps to the next, and from the
/// last to the first.
SheetButton& addStepper(Kit& kit, Group& parent, std::vector<Region> pictures, Vec2 place, int chosen,
                        std::function<void(int chosen)> onStep);

}  // namespace tufflo

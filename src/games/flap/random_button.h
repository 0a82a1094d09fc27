#pragma once

#include "kit/sheet_button.h"

namespace tufflo::flap {

/// A button that rattles a die when pressed, and on release draws an outfit and a world before it goes on.
SheetButton& addRandomButton(Kit& kit, Group& parent, const SheetFrame& frame, Vec2 place,
                             SheetButton::Action then);

}  // namespace tufflo::flap

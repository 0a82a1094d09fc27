#pragma once

#include "engine/widgets/text_field.h"
#include "kit/kit.h"

namespace tufflo {

/// The player's name, edited in place. Every edit is stored at once; one that makes the name too long is
/// undone.
TextField& addNameField(Kit& kit, Group& parent, Vec2 place, float textSize);

}  // namespace tufflo

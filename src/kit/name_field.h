#pragma once

#include <optional>

#include "engine/widgets/text_field.h"
#include "kit/kit.h"

namespace tufflo {

/// The player's name, edited in place. Every edit is stored at once; one that makes the name too long is
/// undone. A name that is wider than `room`, by default the screen, is shown smaller.
TextField& addNameField(Kit& kit, Group& parent, Vec2 place, float textSize, std::optional<float> room = {});

}  // namespace tufflo

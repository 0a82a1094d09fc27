#pragma once

#include "engine/display/node.h"

// How things answer a finger.

namespace tufflo {

enum class ButtonEffect {
    press,         ///< grey and smaller
    release,       ///< undoes `press`
    elastic,       ///< springs from small back to the scale it has
    elasticConst,  ///< springs from small to full size
};

void buttonFX(Node& node, ButtonEffect effect);

/// A softer spring to full size, for texts that pop up.
void objEase(Node& node);

}  // namespace tufflo

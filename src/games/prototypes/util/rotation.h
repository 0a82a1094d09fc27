#pragma once

#include "kit/kit.h"

namespace tufflo::prototypes {

/// A touch handler for `target` that turns it with the finger, except during a pause.
Node::Handler<Touch> rotateObj(Kit& kit, Node& target);

}  // namespace tufflo::prototypes

#pragma once

#include "games/prototypes/test_beds/older_scene.h"

// Two scenes for trying several fingers at once.

namespace tufflo::prototypes {

/// A rectangle that gives every finger a dot of its own.
class DotsScene : public OlderScene {
public:
    DotsScene(Stage& stage, TestBeds& beds);
};

/// Three rectangles and a crate, to be pinched as one.
class PinchScene : public OlderScene {
public:
    PinchScene(Stage& stage, TestBeds& beds);
};

}  // namespace tufflo::prototypes

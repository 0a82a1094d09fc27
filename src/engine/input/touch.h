#pragma once

#include "engine/core/geometry.h"

namespace tufflo {

/// One moment in the life of one finger on the screen.
struct Touch {
    enum class Phase { began, moved, ended, cancelled };

    Phase phase;
    Vec2 position;  ///< in content units, on the screen
    int finger = 0;
    Vec2 start;  ///< where this finger came down; the engine fills it in

    bool lifted() const { return phase == Phase::ended || phase == Phase::cancelled; }
};

/// A turn of the mouse wheel with the pointer at `position`.
struct Wheel {
    Vec2 position;
    Vec2 notches;  ///< positive towards the right and the bottom of what is scrolled
};

}  // namespace tufflo

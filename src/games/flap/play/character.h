#pragma once

#include <array>

#include "engine/display/image.h"
#include "kit/kit.h"

namespace tufflo::flap {

/// The monkey, put together from the five parts that are equipped.
class Character : public Group {
public:
    Character(Stage& stage, Kit& kit);

    /// One frame of flight at that vertical velocity: the whole tilts, and the loose parts swing further.
    void lean(float verticalVelocity);

private:
    std::array<Image*, kPartSlots> parts_;
};

inline Character& newZGChr(Kit& kit, Group& parent, Vec2 place) {
    return parent.addAt<Character>(place, kit);
}

}  // namespace tufflo::flap

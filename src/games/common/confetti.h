#pragma once

#include "engine/display/group.h"
#include "engine/particles/particle_system.h"

namespace tufflo {

class Kit;

/// The celebration of a record: applause, and confetti that swings down from the top of the screen.
class Confetti : public Group {
public:
    /// Whose confetti it is.
    enum class Kind { park, climb };

    Confetti(Stage& stage, Kit& kit, Kind kind);

private:
    ParticleSystem particles_;
};

}  // namespace tufflo

#pragma once

#include "games/park/field/field.h"

namespace tufflo::park {

/// The player's wolf. It walks by swipes, fades from sight after half a second in tall grass, and bursts out
/// of it at twice its speed.
class Hunter {
public:
    /// Puts the wolf on one of the map's starting cells.
    explicit Hunter(Field& field);

    Creature& wolf;

    /// Once a frame.
    void update();

private:
    void lurk();
    void walkInTheOpen();
    void burstOut();

    Field& field_;
    Subscription fading_;
};

}  // namespace tufflo::park

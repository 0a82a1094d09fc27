#pragma once

#include "games/park/field/field.h"

// How swipes steer a sheep that runs to the right along a track.

namespace tufflo::park {

/// The rows of a track's lanes.
struct Boundary {
    int top;
    int bot;
};

/// What swipes to the left and right do.
enum class Gait {
    run,         ///< nothing
    accelerate,  ///< each one slows or quickens the runner a little
    charge,      ///< left brakes hard; right spends a full charge on a dash
};

/// A runner's speeds. They are the times of one step, so smaller is faster.
struct SpeedTable {
    Millis Current;      ///< the speed that the runner returns to
    Millis Max;          ///< the fastest
    Millis Min{};        ///< braking works only when faster than this
    Millis DashAdd{};    ///< the change of a dash
    Millis DashMinus{};  ///< the change of a brake
    Millis SpeedUp{};    ///< the change of each step that is slower than `Current`
    Millis SlowDown{};   ///< the change of each step that is faster
    Millis KnockOut{};   ///< faster than this, a sprinter rams
    int Charges = 0;
    int ChargeMax = 0;

    bool isCharged() const { return Charges == ChargeMax; }
};

/// Whether the runner is ready for its next `runnerStep`.
bool awaitsStep(const Field& field, const Creature& runner);

/// Reads the last swipe, if it is new, eases the runner's speed and takes one step: ahead, or diagonally into
/// the next lane.
void runnerStep(Field& field, Creature& runner, Gait gait, Boundary band, SpeedTable& speed);

/// Ends a run in the fall pose: after a slide of so many cells, or on the spot when it is given none. What
/// the runner carries slips back a little.
void coast(Field& field, Creature& runner, std::optional<float> cells);

}  // namespace tufflo::park

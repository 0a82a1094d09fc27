#pragma once

#include "engine/time/millis.h"

namespace tufflo::bench {

struct StepFigures {
    double milliseconds;  ///< the median of a step
    long allocations;     ///< in all the steps that were timed
    int creatures;        ///< the fewest on the field before a step
};

/// Steps of a rescue game with this many sheep and wolves on the field, and nothing drawn.
StepFigures rescueSteps(int creatures, int steps);

/// How many pictures a rescue game decodes in this time of waves after its tutorial, which it should not.
int picturesDecodedInPlay(Millis time);

/// Allocations in the frames of steady play, each drawn as a player sees it: while climbing so many tiles
/// after as many, and while flying through so many gates after the tenth.
long climbAllocations(int tiles);
long flapAllocations(int gates);

}  // namespace tufflo::bench

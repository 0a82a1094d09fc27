#pragma once

#include "games/park/field/field.h"

namespace tufflo::park {

enum class CloudMotion {
    gliding,   ///< down the map, again and again, by themselves
    drifting,  ///< as `driftClouds` moves them
};

void spawnClouds(Field& field, int count, CloudMotion motion);

/// One frame of the drifting clouds.
void driftClouds(Field& field);

}  // namespace tufflo::park

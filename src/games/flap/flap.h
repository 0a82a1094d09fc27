#pragma once

#include "games/common/game_family.h"

namespace tufflo::flap {

/// Zorbi Glido. Its scenes pass nothing on but what the settings and the status store hold.
class Flap : public GameFamily {
public:
    Flap(Kit& kit, Services& services);
};

}  // namespace tufflo::flap

#pragma once

#include "art/toolkit/toolkit.h"
#include "frames/park_sprites.h"

// The sheets of the sheep games' creatures and effects.

namespace tufflo::art {

inline Sheet& parkSheet(Portfolio& portfolio, const SheetName& name) {
    return portfolio.sheet("_imgTFLPrk/TFLPrkshGP" + std::string(name.suffix) + ".png");
}

void addCreatures(Portfolio& portfolio);

}  // namespace tufflo::art

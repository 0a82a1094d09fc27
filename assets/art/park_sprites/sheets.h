#pragma once

#include "art/toolkit/toolkit.h"
#include "frames/park_sprites.h"

// The sheets of the sheep games' creatures and effects.

namespace tufflo::art {

inline Sheet& parkSheet(Portfolio& portfolio, const SheetName& name) {
    return portfolio.sheet("_imgTFLPrk/TFLPrkshGP" + std::string(name.suffix) + ".png");
}

void addCreatures(Portfolio& portfolio);
/// Clouds, melons in flight, and the signs and flashes that tell the player what happened.
void addMarkers(Portfolio& portfolio);
/// The small scraps that bursts are made of.
void addParticles(Portfolio& portfolio);

}  // namespace tufflo::art

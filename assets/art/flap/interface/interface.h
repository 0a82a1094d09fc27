#pragma once

#include "art/toolkit/toolkit.h"
#include "frames/flap.h"

// The lettering, boards and badges of the flap game's screens.

namespace tufflo::art::flap {

/// The logo and the banner of each screen.
void addTitles(Portfolio& portfolio);
/// The tap hint, the difficulty labels and what tells of the full version.
void addMenuPieces(Portfolio& portfolio);
/// The game-over panel and the medals.
void addResults(Portfolio& portfolio);

}  // namespace tufflo::art::flap

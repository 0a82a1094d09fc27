#pragma once

#include "art/toolkit/portfolio.h"

// Where the flap game's pictures are kept.

namespace tufflo::art::flap {

/// Draws a frame on whichever of the game's sheets it belongs to.
void addPicture(Portfolio& portfolio, const SheetFrame& frame, Drawing drawing);
/// The same for each frame of a run, which the drawing is given by its index from 0.
void addPictures(Portfolio& portfolio, const FrameRun& run,
                 const std::function<void(const Canvas&, int)>& drawing);

}  // namespace tufflo::art::flap

#pragma once

#include "art/toolkit/toolkit.h"

namespace tufflo::art {

/// One of four scraps, counted from 0; about 16 units across.
void drawConfetti(const Canvas& canvas, int scrap);

}  // namespace tufflo::art

// The sheep, and the wolf that bites them.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// "Baa": a ewe, a lamb, an old ram, and one that is startled.
Sound bleat(int take);
/// Grass torn off and chewed.
Sound graze(int take);
/// Two hooves on turf.
Sound hoofStep(int take);
/// A snarl, and jaws snapping shut.
Sound wolfBite(int take);

}  // namespace tufflo::sound

// The fight of the swipe prototype.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// A blade through the air, and the ring of its steel.
Sound swordStroke(int take);
/// Four grunts of beaten enemies, then the hero's long last cry.
Sound cry(int take);

}  // namespace tufflo::sound

// The maker's signature, heard as a game starts.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// Small voices sing "Tuf-flo!" to one of four two-note calls, and a chime answers.
Sound signature(int take);

}  // namespace tufflo::sound

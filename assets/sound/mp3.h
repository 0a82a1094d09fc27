// Encodes recordings with LAME.
#pragma once

#include <vector>

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// A whole MP3 file at `kSampleRate`. It opens with LAME's info tag, from which a decoder learns how much
/// padding to drop at each end: without it an effect would start late and a loop would have a gap.
std::vector<unsigned char> encodeMp3(const Recording& recording);

}  // namespace tufflo::sound

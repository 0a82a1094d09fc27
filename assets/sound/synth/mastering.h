// The last touches, which let sounds from different recipes sit together: matched loudness and soft edges.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// The gain that brings the sound's loudest moment to the given loudness, in decibels below full scale.
double gainToReach(double loudness, const Sound& sound);

/// At the given loudness, or as near to it as the peak ceiling allows.
Recording atLoudness(double loudness, Recording recording);

/// Without offset, rumble, fizz or trailing silence, and with no click at either end.
Sound tidied(const Sound& effect);

}  // namespace tufflo::sound

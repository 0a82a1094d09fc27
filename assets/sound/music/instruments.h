// The band. Each instrument plays one note at `pitch` that is held for `seconds`, and may ring on after it.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

using Instrument = Sound (*)(double pitch, double seconds);

// Blown.
Sound flute(double pitch, double seconds);
Sound clarinet(double pitch, double seconds);
Sound accordion(double pitch, double seconds);
Sound tuba(double pitch, double seconds);

// Plucked, and damped when the note ends.
Sound ukulele(double pitch, double seconds);
Sound banjo(double pitch, double seconds);
Sound uprightBass(double pitch, double seconds);

// Struck; the longer the note, the longer they are left to ring.
Sound marimba(double pitch, double seconds);
Sound musicBox(double pitch, double seconds);
Sound steelDrum(double pitch, double seconds);
Sound bell(double pitch, double seconds);
Sound woodBlock(double pitch, double seconds);
Sound bongo(double pitch, double seconds);

// Drums without pitch or length.
Sound kickDrum(double, double);
Sound snareDrum(double, double);
Sound shaker(double, double);

}  // namespace tufflo::sound

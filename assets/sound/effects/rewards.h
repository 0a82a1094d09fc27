// Points, gems and money. Those with a pitch are in C major, so that they agree when they overlap.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// One point in the park; heard several times a second.
Sound scorePop();
/// A gate has been passed.
Sound gateChime();
/// A sparkling run upwards: a long one for a bonus, a short one for overtaking.
Sound gemRun(int take);
/// One gem changing hands.
Sound gemTinkle();
/// One coin dropped on others.
Sound coinClink(int take);
/// "Ka-ching".
Sound cashRegister();

}  // namespace tufflo::sound

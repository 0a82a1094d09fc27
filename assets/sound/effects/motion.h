// Things on the move: swipes, dashes, jumps and falls.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// Air rushing past. Its pitch climbs from `low` to `high`, where it is loudest, and sinks again.
Sound whoosh(double seconds, double low, double high);

/// The short whoosh of a change of direction.
Sound swipe(int take);
/// A whirr that winds up.
Sound speedUp(int take);
/// A zip, and a long rush of air.
Sound dash(int take);
/// A springy "boing". The takes are notes of one chord, so that quick climbing plays a tune.
Sound hop(int take);
/// A beat of wings.
Sound flap(int take);
/// Two slide whistles down to a bump, and a "wah-wah" for falling behind in a race.
Sound fall(int take);
/// "Poof".
Sound smokePuff();

}  // namespace tufflo::sound

// The music of the park games.
#pragma once

#include "sound/music/tune.h"

namespace tufflo::sound {

/// The title: an easy stroll in C for flute and ukulele.
Tune meadowMorning();
/// Before a game: a music-box waltz in F.
Tune countingSheep();
/// Before a game: a sly shuffle in G for clarinet and marimba.
Tune wolfOnTiptoe();
/// During a game: a hoedown in D for banjo and accordion.
Tune roundUp();
/// During a game: a calypso in B flat for steel drum and bongos.
Tune melonCalypso();

}  // namespace tufflo::sound

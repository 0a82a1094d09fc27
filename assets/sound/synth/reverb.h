// A little room around a sound, so that it does not seem to be made inside the listener's ear.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

struct Room {
    double seconds;    ///< until the echoes have died away
    double wetness;    ///< their level beside the sound itself
    double width = 1;  ///< spaces them out; two slightly different widths make a stereo pair
};

constexpr Room kSmallRoom{.seconds = 0.35, .wetness = 0.14};
constexpr Room kHall{.seconds = 0.9, .wetness = 0.2};

/// The sound with its echoes, longer by the room's `seconds`.
Sound inRoom(const Room& room, const Sound& sound);

}  // namespace tufflo::sound

// Things that hit, burst and break.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// A cartoon knock on the head.
Sound bonk(int take);
/// A hollow thump, wet pulp and flying drops.
Sound melonSplat(int take);
/// A crack, a boom and falling earth.
Sound explosion();
/// A tile giving way: wood, stone, ice, bamboo.
Sound tileBreak(int take);

}  // namespace tufflo::sound

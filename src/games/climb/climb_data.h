#pragma once

#include "state/game_data_module.h"

namespace tufflo::climb {

/// The climb game's effects, to be found in `taud`.
struct Sfx : CommonSound {
    static constexpr SoundName tileBreak{"break", 4};  ///< one for each style of the tiles to avoid
    static constexpr SoundName jump{"jump", 4};
    static constexpr SoundName fall{"fall", 2};
    static constexpr SoundName ring{"ring"};
};

/// The climb game's sounds and default boards.
GameDataModule climbData(Audio& audio);

}  // namespace tufflo::climb

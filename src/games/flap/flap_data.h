#pragma once

#include "state/build_switches.h"
#include "state/game_data_module.h"

namespace tufflo::flap {

/// The flap game's effects, to be found in `taud`.
struct Sfx : CommonSound {
    static constexpr SoundName jump{"jump", 4};
    static constexpr SoundName hit{"hit", 2};
    static constexpr SoundName fall{"fall", 2};
    static constexpr SoundName score{"score"};
    static constexpr SoundName dice{"dice"};
    static constexpr SoundName cash{"cash"};
    static constexpr SoundName coin{"coin", 4};
    static constexpr SoundName gem{"gem"};
    static constexpr SoundName flippage1{"flippage1"};
    static constexpr SoundName flippage2{"flippage2"};
    static constexpr SoundName flippageL{"flippageL"};
    static constexpr SoundName notice{"notice"};
};

/// The game's one local leaderboard.
inline constexpr int kBoard = 1;

/// Whether this is Zorbi Glido PLUS. The game has no second paid edition: any other is the free one.
inline bool isPlus(const BuildSwitches& switches) {
    return switches.APP_PLUS == 1;
}

/// The sounds, the shop's catalogue, the worlds and the economy of this edition.
GameDataModule flapData(Audio& audio, const BuildSwitches& switches);

}  // namespace tufflo::flap

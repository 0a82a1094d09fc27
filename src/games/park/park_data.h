#pragma once

#include <array>

#include "frames/park_sprites.h"
#include "state/game_data_module.h"

namespace tufflo::park {

/// The look of the player and of plain sheep, by `APP_PLUS`.
inline constexpr std::array kSheepOfEdition{SheepLook::white, SheepLook::pink, SheepLook::blue};

/// The park's music, to be found in `taud`.
struct Bgm {
    static constexpr SoundName menu{"menu"};
    static constexpr SoundName trans{"trans", 2};  ///< while a game waits to start
    static constexpr SoundName gp{"gp", 2};        ///< while it runs
};

/// The park's effects, to be found in `taud`.
struct Sfx : CommonSound {
    static constexpr SoundName sheep{"sheep", 4};
    static constexpr SoundName bite{"bite", 4};
    static constexpr SoundName graze{"graze", 4};
    static constexpr SoundName step{"step", 4};
    static constexpr SoundName swipe{"swipe", 4};
    static constexpr SoundName accelerate{"accelerate", 2};
    static constexpr SoundName dash{"dash", 2};
    static constexpr SoundName melonhit{"melonhit", 2};
    static constexpr SoundName hit{"hit", 2};
    static constexpr SoundName fall{"fall", 3};
    static constexpr SoundName gem{"gem", 2};
    static constexpr SoundName buzz{"buzz1"};
    static constexpr SoundName explosion{"explosion2"};
    static constexpr SoundName score{"score"};
    static constexpr SoundName ring{"ring"};
    static constexpr SoundName smoke{"smoke"};
};

/// The sheep family's sounds and default boards. A game that borrows them may name other runs of `fall` and
/// `gem`.
GameDataModule parkData(Audio& audio, SoundName fall = Sfx::fall, SoundName gem = Sfx::gem);

}  // namespace tufflo::park

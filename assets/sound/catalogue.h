// Every sound file of every game: where it goes, which recipe makes it, and how loud it is.
//
// Recipes are in effects/, one file to a subject; tunes are in music/; synth/ has what both are made from.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "sound/synth/sound.h"

namespace tufflo::sound {

struct SoundFile {
    std::string path;  ///< within the asset folder
    std::function<Recording()> record;
};

/// The music comes first: it takes longest, so it should be started first.
std::vector<SoundFile> catalogue();

}  // namespace tufflo::sound

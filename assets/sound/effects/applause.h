// The crowd that greets a new record.
#pragma once

#include "sound/synth/sound.h"

namespace tufflo::sound {

/// Two dozen pairs of hands, a cheer and a whistle.
Sound applause();

}  // namespace tufflo::sound

#pragma once

#include <memory>

#include "engine/audio/audio_output.h"
#include "engine/core/console.h"

namespace tufflo {

/// The machine's sound device; where there is none, a silent output, and a notice on the console. It must
/// outlive the sounds that are loaded through it.
std::unique_ptr<AudioOutput> openAudioOutput(const Console& console);

}  // namespace tufflo

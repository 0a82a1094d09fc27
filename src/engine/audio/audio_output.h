#pragma once

#include <memory>
#include <string>

#include "engine/audio/sound.h"

namespace tufflo {

/// Channels count from 1.
inline constexpr int kChannelCount = 32;

/// What makes sounds heard. It only follows orders: Audio decides which channel is free and when a sound is
/// over. This base class is the output of a machine without a sound device.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// Must be quick; decoding belongs in the background.
    virtual std::shared_ptr<Clip> open(const std::string& /*path*/) { return std::make_shared<Clip>(); }

    /// Takes the place of whatever the channel still plays. The clip is one that `open` made.
    virtual void play(int /*channel*/, Clip&, bool /*looping*/) {}
    virtual void stop(int /*channel*/) {}
    virtual void setVolume(int /*channel*/, float /*volume*/) {}
    /// Holds every channel, for as long as game time stands still.
    virtual void setPaused(bool /*paused*/) {}
};

}  // namespace tufflo

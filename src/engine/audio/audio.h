#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/audio/audio_output.h"
#include "engine/core/callback.h"
#include "engine/core/console.h"

namespace tufflo {

struct PlayOptions {
    static constexpr int kAnyChannel = 0;

    int channel = kAnyChannel;  ///< by default the first free one that is not reserved
    bool looping = false;
    float volume = 1;       ///< a share of the channel's volume
    Callback<> onComplete;  ///< when the sound has played to its end, not when it is stopped
};

/// Sounds on numbered channels. The channels are kept in game time, so a game runs alike with and without a
/// sound device.
class Audio {
public:
    Audio(AudioOutput& output, std::string assetFolder, Console console);
    ~Audio();

    /// A file of the asset folder. One that is missing or damaged is reported on the console, and is silent.
    Sound loadSound(std::string_view name);

    /// Answers the channel, or 0 when the sound is not played: all are busy, or the one asked for is playing
    /// a loop, which only `stop` ends. Any other sound on the channel asked for gives way.
    int play(const Sound& sound, PlayOptions options = {});
    void stop(int channel);
    bool isPlaying(int channel) const { return at(channel).playing; }

    /// Channels 1 to `count` then play only when they are asked for by number.
    void reserveChannels(int count) { reserved_ = count; }

    /// From 0 to 1.
    void setVolume(int channel, float volume);
    void setVolumeOfAll(float volume);
    float volume(int channel) const { return at(channel).volume; }

    void advance(Millis elapsed);

private:
    struct Channel {
        float volume = 1;
        bool playing = false;
        Sound sound;  ///< kept past its end, since the device lags a little behind game time
        PlayOptions options;
        Millis startedAt{};
    };

    Channel& at(int channel) { return channels_.at(channel - 1); }
    const Channel& at(int channel) const { return channels_.at(channel - 1); }
    int freeChannel() const;

    AudioOutput& output_;
    std::string assetFolder_;
    Console console_;
    std::array<Channel, kChannelCount> channels_;
    int reserved_ = 0;
    Millis now_{};
};

}  // namespace tufflo

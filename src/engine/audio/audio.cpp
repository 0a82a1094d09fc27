/*
 * Keeps the state of the numbered channels and passes changes on to the output. `play` marks a
 * channel as busy, and `stop` or `advance` frees it. The end of a sound follows from its length
 * and the game time added by `advance`; the output is never asked.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mp3_length.h"

namespace tufflo {

Audio::Audio(AudioOutput& output, std::string assetFolder, Console console)
    : output_(output), assetFolder_(std::move(assetFolder)), console_(std::move(console)) {}

Audio::~Audio() {
    // The output outlives this object, so whatever still counts as playing is halted here.
    for (int channel = 1; channel <= kChannelCount; ++channel) stop(channel);
}

Sound Audio::loadSound(std::string_view name) {
    const std::string path = fmt::format("{}/{}", assetFolder_, name);
    const std::optional<Millis> length = readMp3Length(path);
    if (!length) {
        console_.print("Cannot read the sound {}", path);
        return {};
    }
    std::shared_ptr<Clip> clip = output_.open(path);
    clip->name = name;
    clip->length = *length;
    return Sound(std::move(clip));
}

int Audio::play(const Sound& sound, PlayOptions options) {
    const int number = options.channel == PlayOptions::kAnyChannel ? freeChannel() : options.channel;
    // Channel 0 must be caught before `at`, which would throw for it.
    if (!sound || number == 0) return 0;
    Channel& channel = at(number);
    if (channel.playing && channel.options.looping) return 0;

    // Set before the start, so that the sound does not begin at the volume of the one before. A
    // channel at 0.5 and an option of 0.5 give 0.25.
    output_.setVolume(number, channel.volume * options.volume);
    output_.play(number, *sound.clip(), options.looping);
    // Keeps the channel's own volume and replaces the rest. The `onComplete` of a sound that gave
    // way is dropped uncalled.
    channel = {channel.volume, true, sound, std::move(options), now_};
    return number;
}

void Audio::stop(int channel) {
    if (std::exchange(at(channel).playing, false)) output_.stop(channel);
}

void Audio::setVolume(int channel, float volume) {
    Channel& changed = at(channel);
    changed.volume = std::clamp(volume, 0.0f, 1.0f);
    output_.setVolume(channel, changed.volume * changed.options.volume);
}

void Audio::setVolumeOfAll(float volume) {
    for (int channel = 1; channel <= kChannelCount; ++channel) setVolume(channel, volume);
}

void Audio::advance(Millis elapsed) {
    now_ += elapsed;
    for (Channel& channel : channels_) {
        if (!channel.playing || channel.options.looping) continue;
        if (!reached(now_ - channel.startedAt, channel.sound.clip()->length)) continue;
        channel.playing = false;
        // The channel is already free and the callback moved out of it, so the callback may play a
        // new sound on this same channel without its options being overwritten.
        std::exchange(channel.options.onComplete, {})();
    }
}

int Audio::freeChannel() const {
    // With 2 channels reserved, the search begins at 3.
    for (int channel = reserved_ + 1; channel <= kChannelCount; ++channel) {
        if (!isPlaying(channel)) return channel;
    }
    return 0;
}

}  // namespace tufflo

/*
 * Plays clips through SDL_mixer. Opening a clip only queues it; a worker thread takes it from the
 * queue and decodes it. Playing a clip that is not decoded yet decodes it on the calling thread,
 * or waits for the decoding already under way. When the device cannot be opened, the caller gets a
 * plain `AudioOutput` instead.
 */
#include "desktop/mixer_output.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/core/fault.h"

namespace tufflo {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;

/// Decoded by whichever thread first needs it.
class MixerClip : public Clip {
public:
    explicit MixerClip(std::string path) : path_(std::move(path)) {}
    ~MixerClip() override { Mix_FreeChunk(samples_); }

    /// Null when the file cannot be decoded.
    Mix_Chunk* samples() {
        // A second thread that arrives during the decoding waits here until it is finished, so
        // neither sees a half-made clip. A failed decoding leaves null and is not tried again.
        std::call_once(decoded_, [this] { samples_ = Mix_LoadWAV(path_.c_str()); });
        return samples_;
    }

private:
    std::string path_;
    std::once_flag decoded_;
    Mix_Chunk* samples_ = nullptr;
};

/// Decodes clips in the background, so that neither the start nor their first play waits for it.
class Decoder {
public:
    // The queue holds weak pointers, so waiting to be decoded does not keep an unwanted clip
    // alive.
    void add(std::weak_ptr<MixerClip> clip) {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(clip));
        added_.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        while (!stop.stop_requested()) {
            // Null means a stop, or a clip that was dropped while it waited; either way the loop
            // condition decides what comes next. The decoding runs after `awaitNext` has released
            // the mutex, so a long file does not hold up `add`.
            if (const std::shared_ptr<MixerClip> clip = awaitNext(stop)) clip->samples();
        }
    }

    std::shared_ptr<MixerClip> awaitNext(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        if (!added_.wait(lock, stop, [this] { return !waiting_.empty(); })) return nullptr;
        std::shared_ptr<MixerClip> clip = waiting_.front().lock();
        waiting_.pop_front();
        return clip;
    }

    std::mutex mutex_;
    std::condition_variable_any added_;
    std::deque<std::weak_ptr<MixerClip>> waiting_;
    // Declared last, so that the thread starts when the mutex, the condition and the queue exist,
    // and is stopped and joined before they are destroyed.
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

struct SoundDevice {
    SoundDevice() {
        if (Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples) != 0) {
            throw Fault("No sound: {}", Mix_GetError());
        }
        Mix_Init(MIX_INIT_MP3);
        Mix_AllocateChannels(kChannelCount);
    }
    ~SoundDevice() {
        Mix_CloseAudio();
        Mix_Quit();
        // Mix_OpenAudio starts SDL's audio subsystem when it is not running, but Mix_CloseAudio
        // does not end it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
};

/// SDL_mixer counts its channels from 0.
class MixerOutput : public AudioOutput {
public:
    std::shared_ptr<Clip> open(const std::string& path) override {
        auto clip = std::make_shared<MixerClip>(path);
        decoder_.add(clip);
        return clip;
    }

    void play(int channel, Clip& clip, bool looping) override {
        Mix_Chunk* samples = static_cast<MixerClip&>(clip).samples();
        // The last argument counts repeats, not plays: -1 repeats without end, 0 plays the clip
        // once.
        if (samples) Mix_PlayChannel(channel - 1, samples, looping ? -1 : 0);
    }

    void stop(int channel) override { Mix_HaltChannel(channel - 1); }

    void setVolume(int channel, float volume) override {
        // SDL_mixer's full volume is 128, so 0.5 becomes 64.
        Mix_Volume(channel - 1, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    }

    void setPaused(bool paused) override {
        constexpr int kEveryChannel = -1;
        (paused ? Mix_Pause : Mix_Resume)(kEveryChannel);
    }

private:
    // Declared before the decoder: if the device cannot be opened, no thread is started, and at
    // the end the thread is joined before the device closes.
    SoundDevice device_;
    Decoder decoder_;
};

}  // namespace

std::unique_ptr<AudioOutput> openAudioOutput(const Console& console) {
    try {
        return std::make_unique<MixerOutput>();
    } catch (const Fault& fault) {
        console.print("{}", fault.what());
        return std::make_unique<AudioOutput>();
    }
}

}  // namespace tufflo

#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"

namespace tufflo::test {

/// A speaker that writes down what it is given to play.
class RecordingAudio : public AudioOutput {
public:
    struct Played {
        std::string name;  ///< without folder and extension: "sfx_click"
        int channel;
        bool looping;
        float volume;
    };
    std::vector<Played> played;

    /// How many of the names start with this: "sfx_bite" counts every bite.
    int count(std::string_view start) const {
        return static_cast<int>(
            std::ranges::count_if(played, [&](const Played& each) { return each.name.starts_with(start); }));
    }

    void play(int channel, Clip& clip, bool looping) override {
        played.push_back({std::filesystem::path(clip.name).stem(), channel, looping, volumes_[channel]});
    }
    void setVolume(int channel, float volume) override { volumes_[channel] = volume; }

private:
    std::vector<float> volumes_ = std::vector<float>(kChannelCount + 1, 1);
};

}  // namespace tufflo::test

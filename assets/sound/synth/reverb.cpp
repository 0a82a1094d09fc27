#include "sound/synth/reverb.h"

#include <array>
#include <cmath>

namespace tufflo::sound {
namespace {

// Schroeder's design: echoes side by side, then diffusers in a row. The delays share no rhythm.
constexpr std::array kEchoDelays{0.0239, 0.0271, 0.0307, 0.0337, 0.0379, 0.0419};
constexpr std::array kDiffuserDelays{0.0113, 0.0071, 0.0031};

Sound echoes(const Sound& sound, double delay, double seconds) {
    const auto feedback = static_cast<float>(std::pow(0.001, delay / seconds));
    const std::size_t gap = toSamples(delay);
    Sound result = sound.after(delay);
    const auto samples = result.samples();
    float dulled = 0;  // walls swallow the highs first
    for (std::size_t position = gap; position < samples.size(); ++position) {
        dulled += 0.6f * (samples[position - gap] - dulled);
        samples[position] += feedback * dulled;
    }
    return result;
}

void diffuse(Sound& sound, double delay) {
    constexpr float kFeedback = 0.6f;
    std::vector<float> line(toSamples(delay));
    std::size_t position = 0;
    for (float& sample : sound.samples()) {
        float& slot = line[position++ % line.size()];
        const float delayed = slot;
        slot = sample + kFeedback * delayed;
        sample = delayed - kFeedback * slot;
    }
}

}  // namespace

Sound inRoom(const Room& room, const Sound& sound) {
    // The bass stays dry, since its echoes would only be mud.
    const Sound sent = sound.lasting(sound.seconds() + room.seconds).highPass(250);
    Sound wet;
    for (const double delay : kEchoDelays) wet.add(echoes(sent, delay * room.width, room.seconds));
    for (const double delay : kDiffuserDelays) diffuse(wet, delay * room.width);
    return sound + wet.shaped(room.wetness / std::sqrt(kEchoDelays.size()));
}

}  // namespace tufflo::sound

#include "sound/synth/mastering.h"

#include <algorithm>
#include <cmath>

namespace tufflo::sound {
namespace {

/// Leaves room for the encoder's overshoot, and for several sounds at once.
constexpr double kPeakCeiling = 0.7;
/// The ear judges loudness over about this many seconds.
constexpr double kMoment = 0.15;
/// Below this frequency, ears and small speakers make little of a sound.
constexpr double kLowestHeard = 120;
/// A tail ends where it stays below this share of the peak.
constexpr double kSilence = 0.003;

double loudestMoment(const Sound& sound) {
    const Sound heard = sound.highPass(kLowestHeard);
    const auto samples = heard.samples();
    const std::size_t window = toSamples(kMoment);
    double energy = 0;
    double most = 0;
    for (std::size_t position = 0; position < samples.size(); ++position) {
        energy += std::pow(samples[position], 2);
        if (position >= window) energy -= std::pow(samples[position - window], 2);
        most = std::max(most, energy);
    }
    return std::sqrt(most / static_cast<double>(window));
}

double audibleSeconds(const Sound& sound) {
    const double floor = kSilence * sound.peak();
    const auto samples = sound.samples();
    std::size_t length = samples.size();
    while (length > 0 && std::abs(samples[length - 1]) < floor) --length;
    return toSeconds(length);
}

}  // namespace

double gainToReach(double loudness, const Sound& sound) {
    return std::pow(10, loudness / 20) / loudestMoment(sound);
}

Recording atLoudness(double loudness, Recording recording) {
    double gain = HUGE_VAL;
    for (const Sound& channel : recording) {
        gain = std::min({gain, gainToReach(loudness, channel), kPeakCeiling / channel.peak()});
    }
    for (Sound& channel : recording) channel = channel.shaped(gain);
    return recording;
}

Sound tidied(const Sound& effect) {
    constexpr double kFadeIn = 0.001;
    constexpr double kFadeOut = 0.015;
    const Sound clean = effect.highPass(40).lowPass(11000);
    const double seconds = audibleSeconds(clean) + kFadeOut / 2;
    return clean.lasting(seconds).shaped(sustain(kFadeIn, kFadeOut, seconds));
}

}  // namespace tufflo::sound

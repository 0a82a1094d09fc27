// One channel of samples, and the ways to shape it. Shaping gives a new sound, so that a recipe reads from
// source to result:
//
//     noise(0.2).bandPass(glide(400, 3000, 0.2), 2).shaped(swell(0.1, 0.2))
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "sound/synth/curve.h"

namespace tufflo::sound {

constexpr int kSampleRate = 44100;

std::size_t toSamples(double seconds);

constexpr double toSeconds(std::size_t samples) {
    return static_cast<double>(samples) / kSampleRate;
}

/// Samples at `kSampleRate`, full scale being -1 to 1. Frequencies are in hertz and times in seconds.
class Sound {
public:
    /// Silence of the given length.
    explicit Sound(double seconds = 0);

    double seconds() const { return toSeconds(samples_.size()); }
    std::span<float> samples() { return samples_; }
    std::span<const float> samples() const { return samples_; }
    double peak() const;

    /// Mixes another sound in, growing to hold it.
    void add(const Sound& other, double startAt = 0, double gain = 1);

    /// With its level following the curve.
    Sound shaped(const Curve& level) const;
    /// Scaled to the given peak, which is how a recipe balances its layers.
    Sound peaking(double level) const;
    /// Starting later.
    Sound after(double seconds) const;
    /// Cut or padded to the given length.
    Sound lasting(double seconds) const;

    Sound lowPass(const Curve& cutoff) const;
    Sound highPass(const Curve& cutoff) const;
    /// Keeps a band that is `centre / sharpness` wide.
    Sound bandPass(const Curve& centre, double sharpness) const;
    /// With its peaks rounded off, for grit and punch. A `drive` of 1 is mild and 5 is heavy.
    Sound saturated(double drive) const;

private:
    std::vector<float> samples_;
};

/// Both at once.
Sound operator+(Sound first, const Sound& second);

/// The channels of one file: one for an effect, left and right for music.
using Recording = std::vector<Sound>;

}  // namespace tufflo::sound

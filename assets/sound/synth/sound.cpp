/*
 * Holds the sample arithmetic behind every shaping step. Most methods copy the sound, change the
 * copy and hand it back, while `add` mixes in place and is what `after` and `+` are built on. The
 * three filters share one routine and differ in the band they keep.
 */
#include "sound/synth/sound.h"

#include <algorithm>
#include <cmath>

namespace tufflo::sound {
namespace {

/// The sharpness at which a filter has no bump at its cutoff.
constexpr double kFlat = 1 / std::numbers::sqrt2;

struct Bands {
    double low;
    double middle;
    double high;
};

/// A state-variable filter, which stays stable and quiet however fast its cutoff moves.
Sound filtered(Sound sound, double Bands::*kept, const Curve& cutoff, double sharpness) {
    // The filter carries two states from sample to sample. The tangent bends the cutoff so that it
    // lands on the right frequency in sampled time; it must stay below half of `kSampleRate`,
    // where the tangent runs to infinity.
    const double damping = 1 / sharpness;
    double middleState = 0;
    double lowState = 0;
    std::size_t position = 0;
    for (float& sample : sound.samples()) {
        const double gain = std::tan(std::numbers::pi * cutoff(toSeconds(position++)) / kSampleRate);
        // Solves for the high band first, since the middle and low bands are each worked out from
        // the one before.
        const double high =
            (sample - (damping + gain) * middleState - lowState) / (1 + gain * (damping + gain));
        const double middle = gain * high + middleState;
        const double low = gain * middle + lowState;
        // The states must be updated after all three bands are known, as the bands are read from
        // the old ones.
        middleState = middle + gain * high;
        lowState = low + gain * middle;
        // Multiplying the middle band by the damping gives it a gain of 1 at the centre, whatever
        // the sharpness.
        sample = static_cast<float>(Bands{low, middle * damping, high}.*kept);
    }
    return sound;
}

}  // namespace

std::size_t toSamples(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

Sound::Sound(double seconds) : samples_(toSamples(seconds)) {}

double Sound::peak() const {
    float highest = 0;
    for (const float sample : samples_) highest = std::max(highest, std::abs(sample));
    return highest;
}

void Sound::add(const Sound& other, double startAt, double gain) {
    std::size_t position = toSamples(startAt);
    // Growing first keeps the loop in range. The sound never shrinks, and a gap before `startAt`
    // is filled with zeros.
    samples_.resize(std::max(samples_.size(), position + other.samples_.size()));
    for (const float sample : other.samples_) samples_[position++] += static_cast<float>(sample * gain);
}

Sound Sound::shaped(const Curve& level) const {
    Sound result = *this;
    std::size_t position = 0;
    for (float& sample : result.samples_) sample *= static_cast<float>(level(toSeconds(position++)));
    return result;
}

Sound Sound::peaking(double level) const {
    return shaped(level / peak());
}

Sound Sound::after(double seconds) const {
    Sound result;
    result.add(*this, seconds);
    return result;
}

Sound Sound::lasting(double seconds) const {
    Sound result = *this;
    result.samples_.resize(toSamples(seconds));
    return result;
}

Sound Sound::lowPass(const Curve& cutoff) const {
    return filtered(*this, &Bands::low, cutoff, kFlat);
}

Sound Sound::highPass(const Curve& cutoff) const {
    return filtered(*this, &Bands::high, cutoff, kFlat);
}

Sound Sound::bandPass(const Curve& centre, double sharpness) const {
    return filtered(*this, &Bands::middle, centre, sharpness);
}

Sound Sound::saturated(double drive) const {
    // Scaling to `drive` first makes the effect independent of the incoming level. At a drive of 1
    // the peak becomes tanh(1), about 0.76, and the last step brings it back to 1.
    Sound result = peaking(drive);
    for (float& sample : result.samples_) sample = std::tanh(sample);
    return result.peaking(1);
}

Sound operator+(Sound first, const Sound& second) {
    first.add(second);
    return first;
}

}  // namespace tufflo::sound

/*
 * Makes sounds from nothing but numbers. `tone` and `sawtooth` run a phase through `oscillate`;
 * `struck` adds up decaying sines from `ringing`, and `plucked` works out the partials for it.
 * `blip` and `burst` shape a tone or noise with a decay, and `scatter` strews such grains over
 * time. Randomness comes from the seeds passed in, so the same arguments give the same sound.
 */
#include "sound/synth/sources.h"

#include <cmath>
#include <complex>

namespace tufflo::sound {
namespace {

/// Partials above this are left out: few hear them, and higher still they would alias.
constexpr double kHighestPartial = 16000;

/// Calls `wave(phase, step)` for each sample; both are in cycles.
template <class Wave>
Sound oscillate(double seconds, const Curve& pitch, Wave wave) {
    Sound sound(seconds);
    double phase = 0;
    std::size_t position = 0;
    for (float& sample : sound.samples()) {
        const double step = pitch(toSeconds(position++)) / kSampleRate;
        sample = static_cast<float>(wave(phase, step));
        // Summing the steps, rather than multiplying time by pitch, keeps the wave unbroken while
        // the pitch moves. Dropping whole cycles keeps the phase from 0 up to 1, which the
        // sawtooth relies on.
        phase += step;
        phase -= std::floor(phase);
    }
    return sound;
}

Sound ringing(double frequency, double seconds) {
    // The fade per sample, raised to the number of samples in `seconds`, comes to 0.001, which is
    // 60 dB down.
    const double fadePerSample = std::pow(0.001, 1 / (seconds * kSampleRate));
    const auto turnPerSample = std::polar(fadePerSample, kTurn * frequency / kSampleRate);
    Sound sound(seconds);
    std::complex<double> phasor = 1;
    // Each multiplication turns the phasor and shrinks it, so no sine or power is needed per
    // sample. The imaginary part starts at 0, hence without a click.
    for (float& sample : sound.samples()) {
        sample = static_cast<float>(phasor.imag());
        phasor *= turnPerSample;
    }
    return sound;
}

}  // namespace

Sound tone(double seconds, const Curve& pitch, std::initializer_list<double> harmonics) {
    return oscillate(seconds, pitch, [&](double phase, double step) {
        double sum = 0;
        int number = 0;
        for (const double level : harmonics) {
            // The product is the harmonic's frequency at this moment. At a pitch of 5000 the
            // third, 15000, still sounds and the fourth, 20000, ends the loop.
            if (++number * step * kSampleRate > kHighestPartial) break;
            sum += level * std::sin(kTurn * number * phase);
        }
        return sum;
    });
}

Sound sawtooth(double seconds, const Curve& pitch) {
    return oscillate(seconds, pitch, [](double phase, double step) {
        // Rounding the jump over a sample on either side (a polyBLEP) takes most of the aliasing away.
        const double ramp = 2 * phase - 1;
        // At phase 0 this gives -1 + 1 = 0, the middle of the jump, and it fades to no correction
        // one step later.
        if (phase < step) return ramp + std::pow(1 - phase / step, 2);
        if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
        return ramp;
    });
}

Sound noise(double seconds, std::uint64_t seed) {
    Sound sound(seconds);
    Random random(seed);
    for (float& sample : sound.samples()) sample = static_cast<float>(random.between(-1, 1));
    return sound;
}

Sound struck(double pitch, const std::vector<Partial>& partials) {
    Sound sound;
    for (const auto& [ratio, level, seconds] : partials) {
        if (pitch * ratio < kHighestPartial) sound.add(ringing(pitch * ratio, seconds), 0, level);
    }
    // The sum of partials is eased in over 1.5 milliseconds and then left alone, since a curve
    // stays level after its last point.
    return sound.shaped({{0, 0}, {0.0015, 1}}).peaking(1);
}

Sound plucked(double pitch, double seconds, double brightness) {
    constexpr int kHarmonics = 14;
    constexpr double kPluckedAt = 0.18;  // of the string's length
    std::vector<Partial> partials;
    for (double number = 1; number <= kHarmonics; ++number) {
        // The sine is how strongly a string plucked at that point excites the harmonic: the
        // eleventh nearly vanishes, as 11 * 0.18 is close to 2. Higher harmonics start weaker and
        // die sooner; the second lasts 1 / 1.35 of the first.
        partials.push_back({
            .ratio = number,
            .level =
                std::sin(std::numbers::pi * number * kPluckedAt) / std::pow(number, 2.2 - 1.4 * brightness),
            .seconds = seconds / (1 + 0.35 * (number - 1)),
        });
    }
    return struck(pitch, partials);
}

Sound blip(double fromPitch, double toPitch, double seconds) {
    return tone(seconds, glide(fromPitch, toPitch, seconds / 2)).shaped(decay(seconds)).peaking(1);
}

Sound burst(double centre, double sharpness, double seconds, std::uint64_t seed) {
    return noise(seconds, seed).bandPass(centre, sharpness).shaped(decay(seconds, 0.0007)).peaking(1);
}

Sound scatter(int count, double seconds, std::uint64_t seed, const std::function<Sound(Random&)>& grain) {
    Sound sound;
    Random random(seed);
    for (int index = 0; index < count; ++index) {
        // Each grain gets its own slot, so they never all bunch up: with 4 grains in 1 second,
        // index 2 starts between 0.5 and 0.75. The last grains may ring on past `seconds`.
        const double startAt = seconds * random.between(index, index + 1) / count;
        const double strength = random.between(0.35, 1);
        sound.add(grain(random), startAt, strength);
    }
    return sound.peaking(1);
}

Sound crackle(int count, double seconds, double centre, std::uint64_t seed) {
    return scatter(count, seconds, seed, [centre](Random& random) {
        const double pitch = centre * std::exp2(random.between(-0.8, 0.8));
        // A fresh seed for each crack, or all would be cut from the same noise. Pitches spread 0.8
        // octaves either way, about 0.57 to 1.74 times `centre`.
        return burst(pitch, 2.5, 0.025, random.next());
    });
}

}  // namespace tufflo::sound

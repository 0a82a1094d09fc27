// The raw material of every recipe: tones, noise, things that ring, and showers of small sounds.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "sound/synth/random.h"
#include "sound/synth/sound.h"

namespace tufflo::sound {

/// A steady tone whose harmonics have the given levels, the fundamental first.
Sound tone(double seconds, const Curve& pitch, std::initializer_list<double> harmonics = {1});

/// A buzz with every harmonic, to be carved by filters.
Sound sawtooth(double seconds, const Curve& pitch);

/// White noise.
Sound noise(double seconds, std::uint64_t seed = 0);

/// One of the frequencies at which a struck or plucked thing rings.
struct Partial {
    double ratio;    ///< to the pitch
    double level;    ///< when struck
    double seconds;  ///< until it has died away
};

/// A bell, a bar or a block, struck once and left to ring.
Sound struck(double pitch, const std::vector<Partial>& partials);

/// A plucked string. A `brightness` near 0 is a thumb on gut, near 1 a pick on steel.
Sound plucked(double pitch, double seconds, double brightness);

/// A pure tone that slides and dies away: a drum skin or a thud going down, a bubble going up.
Sound blip(double fromPitch, double toPitch, double seconds);

/// A band of noise that starts at once and dies away: a tick, a clap, a crack.
Sound burst(double centre, double sharpness, double seconds, std::uint64_t seed = 0);

/// `count` grains at random times and strengths within `seconds`: crumbs, splinters, raindrops.
Sound scatter(int count, double seconds, std::uint64_t seed, const std::function<Sound(Random&)>& grain);

/// A shower of tiny cracks pitched around `centre`: anything that is crushed or torn.
Sound crackle(int count, double seconds, double centre, std::uint64_t seed);

}  // namespace tufflo::sound

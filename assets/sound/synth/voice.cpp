#include "sound/synth/voice.h"

#include "sound/synth/sources.h"

namespace tufflo::sound {
namespace {

struct Formant {
    double level;
    double sharpness;
};

// Neighbours have opposite signs, or they would cancel each other in the valley between them.
constexpr std::array kFormants{Formant{1, 5}, Formant{-1.1, 8}, Formant{0.6, 10}};

Curve trackOf(std::size_t formant, const Syllable& syllable) {
    std::vector<Curve::Point> points;
    points.reserve(syllable.mouth.size());
    for (const auto& [at, vowel] : syllable.mouth) {
        points.push_back({at * syllable.seconds, vowel[formant] * syllable.smallness});
    }
    return Curve::through(points);
}

Sound throat(const Syllable& syllable) {
    const double seconds = syllable.seconds;
    // No throat holds a pitch exactly; two unrelated wobbles keep it from sounding like an organ.
    const Curve pitch = syllable.pitch * wobble(23, 0.004) * wobble(37, 0.004);
    return sawtooth(seconds, pitch) + sawtooth(seconds, pitch * 0.5).shaped(0.5 * syllable.rasp) +
           noise(seconds).shaped(syllable.breath);
}

}  // namespace

Sound utter(const Syllable& syllable) {
    const Sound source = throat(syllable);
    Sound voice;
    for (std::size_t index = 0; index < kFormants.size(); ++index) {
        const auto [level, sharpness] = kFormants[index];
        voice.add(source.bandPass(trackOf(index, syllable), sharpness), 0, level);
    }
    return voice.lowPass(6000).shaped(sustain(0.02, 0.35 * syllable.seconds, syllable.seconds)).peaking(1);
}

}  // namespace tufflo::sound

/*
 * Mixes a crowd out of single people. Clappers and cheerers are made one by one from random draws,
 * scattered over time and added up, and one whistle joins them. The sum is then filtered,
 * saturated and put in a room, so that it sounds like one place.
 */
#include "sound/effects/applause.h"

#include "sound/synth/reverb.h"
#include "sound/synth/sources.h"
#include "sound/synth/voice.h"

namespace tufflo::sound {
namespace {

constexpr double kSeconds = 2.8;
constexpr int kClappers = 24;
constexpr int kCheerers = 7;

/// One person, with hands, a pace and a distance of their own.
Sound clapper(Random& random) {
    // These draws hold for the whole person, while single claps stray from them by up to a tenth.
    // Adding or reordering draws changes the sounds that follow.
    const double hands = random.between(800, 2400);
    const double gap = random.between(0.17, 0.27);
    const double nearness = random.between(0.25, 1);
    const double stopsAt = kSeconds * random.between(0.6, 1);
    Sound claps;
    for (double time = random.between(0, 0.3); time < stopsAt; time += gap * random.between(0.9, 1.1)) {
        const double pitch = hands * random.between(0.9, 1.1);
        claps.add(burst(pitch, 2, 0.055, random.next()), time, nearness);
    }
    return claps;
}

/// "Whoa!"
Sound cheer(Random& random) {
    const double seconds = random.between(0.7, 1.1);
    const double pitch = random.between(260, 480);
    return utter({
        .seconds = seconds,
        .pitch = pitch * Curve{{0, 0.75}, {0.25, 1.1}, {seconds, 0.8}},
        .mouth = {{0, vowel::kBoot}, {0.3, vowel::kFather}, {1, vowel::kGo}},
        .smallness = random.between(1.1, 1.35),
        .breath = 0.5,
    });
}

Sound whistle() {
    const Curve pitch{{0, 1500}, {0.12, 2500}, {0.22, 1700}, {0.36, 2600}, {0.6, 1900}};
    return tone(0.6, pitch).shaped(sustain(0.05, 0.2, 0.6));
}

}  // namespace

Sound applause() {
    // Full level lasts until 1.68 seconds, the earliest that a clapper may stop, so the applause
    // thins out and fades together.
    const Sound hands = scatter(kClappers, 0, 1, clapper).shaped({{0.6 * kSeconds, 1}, {kSeconds, 0.3}});
    const Sound voices = scatter(kCheerers, 0.4, 2, cheer).peaking(0.3) + whistle().peaking(0.07).after(0.7);
    return inRoom({.seconds = 0.8, .wetness = 0.45}, (hands + voices).lowPass(6000).saturated(1.5));
}

}  // namespace tufflo::sound

/*
 * Sings two syllables in two voices, then lets a music box answer. `signature` picks a duet, has
 * `sing` perform each of its calls, and lays a single set of consonants over both. `sing` and
 * `consonants` are timed separately but share `kFloAt`, so the second syllable and the noise that
 * leads into it move together.
 */
#include "sound/effects/signature.h"

#include <array>
#include <string_view>

#include "sound/music/instruments.h"
#include "sound/synth/pitch.h"
#include "sound/synth/reverb.h"
#include "sound/synth/sources.h"
#include "sound/synth/voice.h"

namespace tufflo::sound {
namespace {

/// The notes of one singer.
struct Call {
    std::string_view tuf;
    std::string_view flo;
};

/// Each take is a duet: the tune, and a harmony below it.
constexpr std::array<std::array<Call, 2>, 4> kDuets{{
    {{{"G4", "C5"}, {"E4", "E4"}}},
    {{{"C5", "A4"}, {"A4", "F4"}}},
    {{{"D4", "B4"}, {"B3", "G4"}}},
    {{{"A4", "D5"}, {"F#4", "F#4"}}},
}};

constexpr double kSmallness = 1.35;
// The first syllable ends at 0.035 + 0.16 = 0.195 s, which leaves a short gap before this.
constexpr double kFloAt = 0.27;

Sound sing(const Call& call) {
    const Sound tuf = utter({
        .seconds = 0.16,
        .pitch = hertz(call.tuf) * glide(0.94, 1, 0.05),
        .mouth = {{0, vowel::kBed}, {0.3, vowel::kCup}},
        .smallness = kSmallness,
    });
    // Slides up from 12% below the note; the vibrato stays out until 0.15 s.
    const Sound flo = utter({
        .seconds = 0.6,
        .pitch = hertz(call.flo) * glide(0.88, 1, 0.09) * wobble(6.5, {{0.15, 0}, {0.4, 0.025}}),
        .mouth = {{0.08, vowel::kL}, {0.2, vowel::kCup}, {0.45, vowel::kGo}, {1, vowel::kBoot}},
        .smallness = kSmallness,
    });
    return tuf.peaking(0.8).after(0.035) + flo.after(kFloAt);
}

Sound consonants() {
    const Sound t = burst(4500, 1.2, 0.07);
    const Sound f = noise(0.12).bandPass(5000, 0.6).shaped(swell(0.06, 0.12));
    // Starts at 0.17 s and lasts 0.12 s, so it runs 0.02 s into the vowel.
    return t.peaking(0.4) + f.peaking(0.12).after(kFloAt - 0.1);
}

}  // namespace

Sound signature(int take) {
    const auto& [tune, harmony] = kDuets.at(take);
    const Sound voices = sing(tune) + sing(harmony).peaking(0.45).after(0.012) + consonants();
    // Four times the frequency is two octaves up: C5 is answered by C7.
    const Sound chime = musicBox(4 * hertz(tune.flo), 0.3).peaking(0.3);
    return inRoom(kHall, voices + chime.after(0.8));
}

}  // namespace tufflo::sound

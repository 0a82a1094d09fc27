/*
 * Builds its sounds from sung voices, crackles, bursts and blips. `take` picks a row of settings,
 * and many of the other numbers are ratios of that row's pitch or offsets from its times, so
 * changing one entry moves the parts that depend on it together. The rows are read with `at`,
 * which throws `std::out_of_range` for a take beyond the last one. Only the bleat is placed in a
 * room.
 */
#include "sound/effects/sheep.h"

#include <array>

#include "sound/synth/reverb.h"
#include "sound/synth/sources.h"
#include "sound/synth/voice.h"

namespace tufflo::sound {
namespace {

// `bleat` unpacks the fields by position, so a field that is added or moved must be matched there.
struct Bleat {
    double seconds;
    double pitch;
    double endsAt;  ///< the last pitch, as a share of `pitch`
    double quaver;  ///< shakes a second
    double smallness;
    Vowel vowel;
};

constexpr std::array kBleats{
    Bleat{
        .seconds = 0.68, .pitch = 300, .endsAt = 0.86, .quaver = 10, .smallness = 1.2, .vowel = vowel::kCat},
    Bleat{.seconds = 0.52, .pitch = 440, .endsAt = 0.9, .quaver = 13, .smallness = 1.4, .vowel = vowel::kBed},
    Bleat{
        .seconds = 0.75, .pitch = 205, .endsAt = 0.82, .quaver = 8.5, .smallness = 1.1, .vowel = vowel::kCat},
    Bleat{
        .seconds = 0.48, .pitch = 350, .endsAt = 1.16, .quaver = 12, .smallness = 1.3, .vowel = vowel::kCat},
};

}  // namespace

Sound bleat(int take) {
    const auto& [seconds, pitch, endsAt, quaver, smallness, open] = kBleats.at(take);
    // Scales the pitch: take 0 starts at 234, touches 309 at 0.07 s, is back at 300 by 0.37 s and
    // ends at 258. A bleat must last more than about 0.13 s, or the third point would come before
    // the second.
    const Curve contour{{0, 0.78}, {0.07, 1.03}, {0.55 * seconds, 1}, {seconds, endsAt}};
    // The shake, in pitch and level together, is what makes a sheep of it. It starts once the lips have
    // parted.
    const Curve shake{{0.05, 0}, {0.16, 1}};
    const Sound voice = utter({
        .seconds = seconds,
        .pitch = pitch * contour * wobble(quaver, 0.045 * shake),
        .mouth = {{0.03, vowel::kClosed}, {0.13, open}, {0.75, open}, {1, vowel::kBed}},
        .smallness = smallness,
        .breath = 0.25,
        .rasp = 0.22,
    });
    return inRoom(kSmallRoom, voice.shaped(wobble(quaver, 0.62 * shake)));
}

Sound graze(int take) {
    const double pitch = std::array{2600., 3100., 2200., 2850.}.at(take);
    const double chewAt = std::array{0.13, 0.11, 0.15, 0.12}.at(take);
    const Sound tear = crackle(22, 0.08, pitch, take).shaped(swell(0.04, 0.12)).peaking(1);
    // Half the pitch of the tear, and `take + 10` so that it does not repeat the tear's last
    // argument.
    const Sound chew =
        crackle(12, 0.06, pitch / 2, take + 10).peaking(0.7) + blip(260, 150, 0.08).peaking(0.35);
    return (tear + chew.after(chewAt)).lowPass(6000).saturated(1.5);
}

Sound hoofStep(int take) {
    const double pitch = std::array{330., 385., 295., 355.}.at(take);
    const Sound hoof = blip(pitch, 0.6 * pitch, 0.07) + burst(5 * pitch, 1, 0.06, take).peaking(0.35);
    // The second hoof is the first one again, 0.05 s later, duller and at half the peak.
    return hoof + hoof.lowPass(2 * pitch).peaking(0.5).after(0.05);
}

Sound wolfBite(int take) {
    const double growl = std::array{115., 140., 98., 128.}.at(take);
    const double snapAt = std::array{0.11, 0.08, 0.14, 0.09}.at(take);
    // Outlasts the snap by 0.03 s, so that no gap opens before the teeth. Take 0 climbs from 115
    // to 161 in 0.11 s.
    const Sound snarl = utter({
        .seconds = snapAt + 0.03,
        .pitch = glide(growl, 1.4 * growl, snapAt),
        .mouth = {{0, vowel::kCup}, {0.6, vowel::kCat}, {1, vowel::kClosed}},
        .breath = 0.7,
        .rasp = 0.9,
    });
    const Sound teeth = burst(18 * growl, 3, 0.05, take) + blip(2.4 * growl, growl, 0.14);
    const Sound crunch = crackle(20, 0.15, 13 * growl, take).shaped({{0.04, 1}, {0.18, 0}});
    return snarl.peaking(0.55) + (teeth + crunch).saturated(2.5).after(snapAt);
}

}  // namespace tufflo::sound

/*
 * Makes sounds of movement, mostly by sliding a pitch or the band of a noise filter along a curve.
 * The whoosh is the common part: swipes, dashes and wing beats are built on it, and it is shared
 * with other effects. Takes choose their pitches from small tables, and an envelope brings the
 * parts to silence.
 */
#include "sound/effects/motion.h"

#include <array>

#include "sound/synth/pitch.h"
#include "sound/synth/reverb.h"
#include "sound/synth/sources.h"

namespace tufflo::sound {
namespace {

Sound slideDown(double seconds, double from, double to, double wobbleDepth) {
    const Curve pitch = glide(from, to, seconds) * wobble(11, wobbleDepth);
    // Tone and breath follow the same curve, so the hiss stays on the note as it slides and
    // wobbles.
    const Sound whistle =
        tone(seconds, pitch, {1, 0.12, 0.06}) + noise(seconds).bandPass(pitch, 12).peaking(0.2);
    const Sound bump = blip(220, 70, 0.22) + burst(500, 1, 0.12).peaking(0.5);
    // The bump starts where the whistle ends, so the sound lasts longer than the seconds asked
    // for.
    return whistle.shaped(sustain(0.03, 0.12, seconds)).peaking(0.5) + bump.after(seconds);
}

Sound mutedTrumpet(double seconds, double pitch) {
    // The band opens until 0.08 seconds and closes again, which makes the "wah". The note must be
    // longer than that for the points to stay in order.
    const Curve mute{{0, 450}, {0.08, 1500}, {seconds, 500}};
    return sawtooth(seconds, glide(pitch, 0.95 * pitch, seconds))
        .bandPass(mute, 2.5)
        .lowPass(3500)
        .shaped(sustain(0.02, 0.07, seconds));
}

}  // namespace

Sound whoosh(double seconds, double low, double high) {
    const double passesAt = 0.35 * seconds;
    // The peak of the pitch and the peak of the swell both use passesAt, so they stay together if
    // it is moved. A swipe from 475 to 1900 ends near 792.
    const Curve pitch{{0, low}, {passesAt, high}, {seconds, (low + high) / 3}};
    // The length seeds the noise: whooshes of different lengths differ, and the same arguments
    // give the same sound again.
    return noise(seconds, toSamples(seconds))
        .bandPass(pitch, 2.2)
        .lowPass(pitch * 2.5)
        .shaped(swell(passesAt, seconds))
        .peaking(1);
}

Sound swipe(int take) {
    const double seconds = std::array{0.18, 0.15, 0.21, 0.165}.at(take);
    const double pitch = std::array{1900., 2500., 1500., 2200.}.at(take);
    return whoosh(seconds, pitch / 4, pitch);
}

Sound speedUp(int take) {
    constexpr double kSeconds = 0.34;
    const double from = std::array{240., 320.}.at(take);
    const Curve pitch = glide(from, 3.2 * from, kSeconds);
    const Sound whirr = tone(kSeconds, pitch, {1, 0.4, 0.2}).shaped(wobble(26 + 6 * take, 0.5));
    const Sound air = noise(kSeconds, take).bandPass(pitch * 3, 3);
    return (whirr.peaking(1) + air.peaking(0.6)).shaped(sustain(0.04, 0.1, kSeconds));
}

Sound dash(int take) {
    const double pitch = std::array{380., 480.}.at(take);
    const Sound zip = tone(0.16, glide(pitch, 5 * pitch, 0.16), {1, 0.3}).shaped(swell(0.05, 0.16));
    return inRoom(kSmallRoom, zip.peaking(0.4) + whoosh(0.5 - 0.08 * take, pitch, 7 * pitch));
}

Sound hop(int take) {
    constexpr double kSeconds = 0.3;
    const double pitch = hertz(std::array{"C5", "E5", "G5", "A5"}.at(take));
    // The note springs up from an octave below and arrives after 0.05 seconds, soon enough to be
    // heard as the chord's note.
    const Curve spring = glide(0.5 * pitch, pitch, 0.05) * wobble(28, 0.05);
    return tone(kSeconds, spring, {1, 0.3, 0.12}).shaped(decay(kSeconds, 0.025));
}

Sound flap(int take) {
    const double pitch = std::array{300., 345., 270., 385.}.at(take);
    const Sound lift = tone(0.13, glide(pitch, 2.3 * pitch, 0.13), {1, 0.15}).shaped(swell(0.03, 0.13));
    // The second, higher rush sets in before the first has ended, so the two blend into one beat.
    return whoosh(0.09, pitch, 3 * pitch) + whoosh(0.13, pitch, 4.5 * pitch).peaking(0.5).after(0.05) +
           lift.peaking(0.45);
}

Sound fall(int take) {
    switch (take) {
        case 0: return slideDown(0.62, 1500, 330, 0.006);
        case 1: return slideDown(0.74, 1200, 240, 0.07);
        // Other take numbers end up here as well, where the tables of the other recipes would
        // throw. The second note enters 0.01 seconds after the first one ends.
        default: return mutedTrumpet(0.17, hertz("Eb4")) + mutedTrumpet(0.36, hertz("C4")).after(0.18);
    }
}

Sound smokePuff() {
    constexpr double kSeconds = 0.5;
    const Sound air = noise(kSeconds).bandPass(glide(1700, 350, 0.3), 0.9).lowPass(3500);
    return air.shaped(decay(kSeconds, 0.025)).peaking(1) + blip(190, 90, 0.14).peaking(0.4);
}

}  // namespace tufflo::sound

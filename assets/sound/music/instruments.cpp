/*
 * Shapes raw tones, strings and struck partials into the notes of a band. Blown instruments pass
 * through `blown` and plucked ones through `damped`, which impose the length of the note; struck
 * ones work the length into their ringing times. All share one signature, so that a line of a tune
 * can hold any of them as an `Instrument`.
 */
#include "sound/music/instruments.h"

#include "sound/synth/sources.h"

namespace tufflo::sound {
namespace {

/// A player lets the vibrato in only once a note has settled.
Curve withVibrato(double pitch, double depth) {
    // A note shorter than 0.12 s gets no vibrato at all.
    return pitch * wobble(5.5, {{0.12, 0}, {0.35, depth}});
}

Sound blown(const Sound& steady, double attack) {
    // The length is taken from the sound itself, so the release always falls at its end. The
    // second curve lets a long note sag to three quarters of its level by 0.5 s.
    return steady.shaped(sustain(attack, 0.06, steady.seconds()) * Curve{{0.06, 1}, {0.5, 0.75}});
}

Sound damped(const Sound& string, double seconds) {
    constexpr double kDamping = 0.08;
    // The fade reaches zero just where the sound is cut, which avoids a click.
    return string.lasting(seconds + kDamping).shaped({{seconds, 1}, {seconds + kDamping, 0}});
}

}  // namespace

Sound flute(double pitch, double seconds) {
    // Breath is strongest in the first 0.02 s and then drops back behind the tone.
    const Sound breath = noise(seconds).bandPass(2 * pitch, 4).shaped({{0.02, 0.5}, {0.1, 0.15}});
    return blown(tone(seconds, withVibrato(pitch, 0.007), {1, 0.28, 0.12, 0.03}) + breath, 0.025);
}

Sound clarinet(double pitch, double seconds) {
    // The odd harmonics dominate, as in a real clarinet.
    return blown(tone(seconds, withVibrato(pitch, 0.004), {1, 0.06, 0.55, 0.08, 0.25, 0.04, 0.08}), 0.02);
}

Sound accordion(double pitch, double seconds) {
    // Two reeds slightly out of tune: at 440 Hz they lie 2.2 Hz apart and beat at that rate.
    return blown(
        (sawtooth(seconds, pitch * 0.998) + sawtooth(seconds, pitch * 1.003).shaped(0.6)).lowPass(2400),
        0.02);
}

Sound tuba(double pitch, double seconds) {
    return blown(sawtooth(seconds, pitch).lowPass({{0, 200}, {0.04, 800}, {0.25, 350}}), 0.015);
}

Sound ukulele(double pitch, double seconds) {
    return damped(plucked(pitch, 1.2, 0.55), seconds);
}

Sound banjo(double pitch, double seconds) {
    return damped(plucked(pitch, 0.9, 0.95), seconds + 0.08);
}

Sound uprightBass(double pitch, double seconds) {
    return damped(plucked(pitch, 1.8, 0.45), seconds);
}

Sound marimba(double pitch, double seconds) {
    return struck(pitch, {{1, 1, 0.55 + seconds}, {4, 0.4, 0.2}, {9.9, 0.1, 0.05}});
}

Sound musicBox(double pitch, double seconds) {
    return struck(pitch, {{1, 1, 1.1 + seconds}, {2, 0.2, 0.7}, {3, 0.08, 0.4}, {6.27, 0.08, 0.12}});
}

Sound steelDrum(double pitch, double seconds) {
    const double rings = 0.7 + seconds;
    // The partials at 2 and 2.012 beat against each other, which gives the shimmer. The short
    // fade-in softens the stroke.
    return struck(
               pitch,
               {{1, 1, rings}, {2, 0.6, rings}, {2.012, 0.3, rings}, {3.01, 0.3, 0.45}, {4.02, 0.12, 0.25}})
        .shaped({{0, 0}, {0.006, 1}});
}

Sound bell(double pitch, double seconds) {
    return struck(
        pitch, {{1, 1, seconds}, {1.004, 0.4, seconds}, {2.71, 0.45, seconds / 2}, {5.15, 0.2, seconds / 5}});
}

Sound woodBlock(double pitch, double seconds) {
    return struck(pitch, {{1, 1, seconds}, {1.58, 0.45, 0.6 * seconds}, {2.76, 0.3, 0.4 * seconds}});
}

Sound bongo(double pitch, double seconds) {
    return blip(1.15 * pitch, pitch, 0.06 + seconds / 2) + burst(5 * pitch, 1.5, 0.025).peaking(0.3);
}

// Pitch and length are ignored; they are there to fit `Instrument`.
Sound kickDrum(double, double) {
    return blip(170, 48, 0.2) + burst(1500, 1, 0.012).peaking(0.12);
}

Sound snareDrum(double, double) {
    return burst(2800, 0.7, 0.18).lowPass(8000) + blip(260, 190, 0.09).peaking(0.5);
}

Sound shaker(double, double) {
    return noise(0.1).bandPass(7000, 1.6).shaped(decay(0.1, 0.015));
}

}  // namespace tufflo::sound

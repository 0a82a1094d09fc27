/*
 * Performs a written tune as a stereo loop. `performLoop` walks through the phrases and has `play`
 * turn each line into one track, which it levels, pans and adds to both sides at the phrase's
 * start. Reverb and folding come last. One generator with a fixed seed runs through the notes in
 * order, so adding a note also alters the strengths of those after it.
 */
#include "sound/music/tune.h"

#include <cmath>
#include <map>
#include <utility>

#include "sound/music/notation.h"
#include "sound/synth/mastering.h"
#include "sound/synth/pitch.h"
#include "sound/synth/random.h"
#include "sound/synth/reverb.h"

namespace tufflo::sound {
namespace {

/// Seconds between the strings of a strummed chord.
constexpr double kStrum = 0.009;

/// The time at which a place in the music, given in bars, is reached.
double secondsAt(double bars, const Tune& tune) {
    const double beats = bars * tune.beatsPerBar;
    const double whole = std::floor(beats);
    // Only the place within a beat is bent; the beats themselves stay put. With a swing of 0.6 at
    // 112 beats a minute, the half beat falls at 0.32 s instead of 0.27 s.
    const Curve swung{{0, 0}, {0.5, tune.swing}, {1, 1}};
    return (whole + swung(beats - whole)) * 60 / tune.beatsPerMinute;
}

/// A player leans on the beats, and never plays two notes quite alike.
double strengthOf(const Note& note, const Tune& tune, Random& random) {
    // The tolerance absorbs rounding in the sums of step lengths.
    const bool onBeat = std::abs(std::remainder(note.start * tune.beatsPerBar, 1)) < 0.01;
    return (onBeat ? 1 : 0.82) * random.between(0.88, 1);
}

Sound play(const Line& line, std::string_view chords, const Tune& tune, Random& random) {
    std::map<std::pair<int, std::size_t>, Sound> played;  // by key and length: most notes come again
    Sound track;
    for (const Note& note : readNotes(line.steps, chords, keyOf(line.role.lowestNote))) {
        double time = secondsAt(note.start, tune);
        // Taken between two swung times, because equal steps on and off the beat last differently.
        const double seconds = secondsAt(note.start + note.length, tune) - time;
        const double strength = strengthOf(note, tune, random);
        for (const int key : note.keys) {
            // Lengths are compared in whole samples, so that rounding does not make equal notes
            // look different.
            const auto [entry, isNew] = played.try_emplace({key, toSamples(seconds)});
            if (isNew) entry->second = line.instrument(hertz(key), seconds);
            track.add(entry->second, time, strength);
            time += kStrum;
        }
    }
    return track;
}

Sound wrapped(const Sound& sound, double seconds) {
    Sound loop(seconds);
    const auto samples = loop.samples();
    std::size_t position = 0;
    // What lies past the end is added from the start again: in a loop of 10 s, a sound at 10.5 s
    // lands at 0.5 s. The loop must have at least one sample.
    for (const float sample : sound.samples()) samples[position++ % samples.size()] += sample;
    return loop;
}

}  // namespace

Recording performLoop(const Tune& tune) {
    Sound left;
    Sound right;
    Random random(0);
    int bars = 0;
    for (const Phrase& phrase : tune.phrases) {
        std::vector<Line> lines = phrase.lines;
        lines.insert(lines.end(), tune.rhythm.begin(), tune.rhythm.end());
        for (const Line& line : lines) {
            const Sound track = play(line, phrase.chords, tune, random);
            const double gain = gainToReach(line.role.loudness, track);
            // Runs from 0 at the left to a quarter turn at the right. The squares of cosine and
            // sine add up to 1, so a line keeps its power wherever it is placed.
            const double angle = (line.role.pan + 1) * kTurn / 8;
            left.add(track, secondsAt(bars, tune), gain * std::cos(angle));
            right.add(track, secondsAt(bars, tune), gain * std::sin(angle));
        }
        bars += countBars(phrase.chords);
    }

    Room rightSide = kHall;
    rightSide.width = 1.07;
    const double seconds = secondsAt(bars, tune);
    // Reverb goes on before the folding, so that its tail also runs into the beginning. Both sides
    // get the same length.
    return {wrapped(inRoom(kHall, left), seconds), wrapped(inRoom(rightSide, right), seconds)};
}

}  // namespace tufflo::sound

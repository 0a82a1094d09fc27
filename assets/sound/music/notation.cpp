/*
 * Parses the text notation into notes timed in bars. `readNotes` splits steps and chords with
 * `splitBars`, finds the chord under each sounding step, and has `keysOf` turn the step into keys.
 * Chord notes are found by pitch class from `lowestKey` upwards, so the same steps suit any
 * instrument's range.
 */
#include "sound/music/notation.h"

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>

#include "sound/synth/pitch.h"

namespace tufflo::sound {
namespace {

using Bar = std::vector<std::string>;

struct Chord {
    int root;                    ///< semitones above C
    std::vector<int> intervals;  ///< semitones above the root
};

std::vector<Bar> splitBars(std::string_view line) {
    std::vector<Bar> bars;
    std::istringstream text{std::string(line)};
    for (std::string bar; std::getline(text, bar, '|');) {
        std::istringstream words(bar);
        bars.emplace_back(std::istream_iterator<std::string>(words), std::istream_iterator<std::string>());
    }
    // A closing "|" adds no bar, but "||" does, and is refused. Callers can thus rely on at least
    // one bar, and on at least one word in each.
    if (bars.empty() || std::ranges::any_of(bars, &Bar::empty)) {
        throw std::invalid_argument("an empty bar in: " + std::string(line));
    }
    return bars;
}

Chord readChord(std::string_view name) {
    std::string_view kind = name;
    // Takes the root off the front of `kind`, which leaves only the suffix.
    const int root = takePitchClass(kind);
    if (kind.empty()) return {root, {0, 4, 7}};
    if (kind == "m") return {root, {0, 3, 7}};
    if (kind == "7") return {root, {0, 4, 7, 10}};
    throw std::invalid_argument("not a chord: " + std::string(name));
}

int firstKeyFrom(int lowestKey, int pitchClass) {
    // The lowest key of that pitch class that is not below `lowestKey`. The remainder of a
    // negative number is negative, hence the added octave: from 55, class 0 gives -7, then 5, and
    // so key 60. This needs keys numbered so that each multiple of an octave is a C.
    return lowestKey + ((pitchClass - lowestKey) % kOctave + kOctave) % kOctave;
}

/// Keeping every chord within the same octave makes its notes move by small steps, as a player's would.
std::vector<int> voicing(const Chord& chord, int lowestKey) {
    std::vector<int> keys;
    keys.reserve(chord.intervals.size());
    for (const int interval : chord.intervals) keys.push_back(firstKeyFrom(lowestKey, chord.root + interval));
    // The root need not be lowest: C from key 55 gives 60, 64, 55, which becomes 55, 60, 64.
    std::ranges::sort(keys);
    return keys;
}

std::vector<int> keysOf(std::string_view step, const Chord& chord, int lowestKey) {
    const int root = firstKeyFrom(lowestKey, chord.root);
    if (step == "x") return {lowestKey};
    if (step == "*") return voicing(chord, lowestKey);
    if (step == "1") return {root};
    // Counted up from the root, so it may lie above the octave that `voicing` keeps to.
    if (step == "3") return {root + chord.intervals[1]};
    if (step == "5") return {root + chord.intervals[2]};
    if (step == "8") return {root + kOctave};
    return {keyOf(step)};
}

}  // namespace

int countBars(std::string_view line) {
    return static_cast<int>(splitBars(line).size());
}

std::vector<Note> readNotes(std::string_view steps, std::string_view chords, int lowestKey) {
    const std::vector<Bar> stepBars = splitBars(steps);
    const std::vector<Bar> chordBars = splitBars(chords);
    // Eight bars of chords accept steps of 1, 2, 4 or 8 bars.
    if (chordBars.size() % stepBars.size() != 0) {
        throw std::invalid_argument("these bars do not fill their chords evenly: " + std::string(steps));
    }

    std::vector<Note> notes;
    bool sounding = false;
    for (std::size_t bar = 0; bar < chordBars.size(); ++bar) {
        const Bar& words = stepBars[bar % stepBars.size()];
        const double length = 1.0 / words.size();
        for (std::size_t index = 0; index < words.size(); ++index) {
            const std::string& step = words[index];
            if (step == "-") {
                // `sounding` outlives the bar, so a note can be held over a bar line. It also
                // ensures that there is a last note to lengthen; after a rest, "-" is silence.
                if (sounding) notes.back().length += length;
                continue;
            }
            sounding = step != ".";
            if (!sounding) continue;
            // Integer division shares the steps among the chords: with eight steps over "C G",
            // steps 0 to 3 get C and 4 to 7 get G.
            const Chord chord = readChord(chordBars[bar][index * chordBars[bar].size() / words.size()]);
            notes.push_back({bar + index * length, length, keysOf(step, chord, lowestKey)});
        }
    }
    return notes;
}

}  // namespace tufflo::sound

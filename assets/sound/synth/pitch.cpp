/*
 * Turns a note's name into a key number, and that into a frequency. `keyOf` lets `takePitchClass`
 * eat the letter and accidental from a copy of the text, so that what remains must be the octave
 * digit and an error can still quote the whole note.
 */
#include "sound/synth/pitch.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace tufflo::sound {

int takePitchClass(std::string_view& text) {
    // A letter's index is its semitone: D is 2, F is 5, and the gaps are black keys.
    constexpr std::string_view kKeyboard = "C D EF G A B";
    const auto letter = text.empty() ? kKeyboard.npos : kKeyboard.find(text.front());
    if (letter == kKeyboard.npos) throw std::invalid_argument("not a note: " + std::string(text));
    text.remove_prefix(1);

    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental != 0) text.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

int keyOf(std::string_view note) {
    std::string_view octave = note;
    const int pitchClass = takePitchClass(octave);
    if (octave.size() != 1 || octave.front() < '0' || octave.front() > '9') {
        throw std::invalid_argument("a note needs one digit for its octave: " + std::string(note));
    }
    // "A4" gives (4 + 1) * 12 + 9 = 69. "Cb4" has pitch class -1 and gives 59, the same key as
    // "B3".
    return (octave.front() - '0' + 1) * kOctave + pitchClass;
}

double hertz(int key) {
    constexpr int kConcertA = 69;
    return 440 * std::exp2(static_cast<double>(key - kConcertA) / kOctave);
}

double hertz(std::string_view note) {
    return hertz(keyOf(note));
}

}  // namespace tufflo::sound

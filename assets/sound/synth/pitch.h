// Notes by name, and their frequencies in equal temperament.
#pragma once

#include <string_view>

namespace tufflo::sound {

/// Semitones in an octave.
constexpr int kOctave = 12;

/// Takes a leading letter and its sharp or flat ("F#", "Bb") off the text; gives its semitones above C.
int takePitchClass(std::string_view& text);

/// The key of a note such as "F#5", counted as MIDI does: "C4" is 60. Throws on anything else.
int keyOf(std::string_view note);

double hertz(int key);
double hertz(std::string_view note);

}  // namespace tufflo::sound

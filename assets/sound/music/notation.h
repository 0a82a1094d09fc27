// How music is written down.
//
// A line is bars with "|" between them. The words of a bar share its time equally, so eight words in a bar of
// four beats are eighth notes.
//
//     chords:  "C | Am | Dm G7"        major, m (minor) or 7 (seventh)
//     steps:   "E5 - G5 . | 1 * 5 *"
//
//     E5  F#4  Bb3   that note
//     1  3  5  8     that note of the chord of the moment: root, third, fifth, octave
//     *              the whole chord, strummed
//     x              a stroke on a drum
//     -              hold the step before
//     .              rest
//
// Steps with fewer bars than the chords are repeated to fill them.
#pragma once

#include <string_view>
#include <vector>

namespace tufflo::sound {

/// One step that sounds. Times are in bars.
struct Note {
    double start;
    double length;
    std::vector<int> keys;  ///< from low to high; see `keyOf`
};

int countBars(std::string_view line);

/// Reads steps against their chords, whose notes are taken from the octave above `lowestKey`.
/// Throws on a word that is not in the notation, and on steps that do not fill the chords evenly.
std::vector<Note> readNotes(std::string_view steps, std::string_view chords, int lowestKey);

}  // namespace tufflo::sound

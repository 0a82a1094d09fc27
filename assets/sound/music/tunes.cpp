/*
 * Holds the tunes as plain data: chords, steps, instruments and tempo. Nothing is parsed here;
 * `performLoop` reads the text later, so a misspelt note compiles and is refused only when the
 * tune is performed. Each phrase has eight bars of chords, which lets an accompaniment be written
 * as 1, 2 or 4 bars that repeat. The phrases play in the order listed, and the last one leads back
 * into the first.
 */
#include "sound/music/tunes.h"

namespace tufflo::sound {

using namespace role;

// The bars are laid out by hand, four to a row.
// clang-format off

Tune meadowMorning() {
    // The rows of a melody are string literals that the compiler joins, so the "|" closing the
    // first row is needed. Without it bars four and five would merge, and seven bars of steps do
    // not fit eight of chords.
    const Phrase verse{"C | Em | F | C | Dm | G | C G | C", {
        {kLead, flute,
         "E5 - G5 E5 C5 - D5 E5 | G5 - - E5 B4 - - .    | A4 C5 F5 A5 - G5 F5 A5 | G5 - - E5 - - . .   |"
         "F5 - A5 F5 D5 - E5 F5 | G5 - D5 B4 G4 - A4 B4 | E5 - C5 E5 D5 - B4 D5  | C5 - - - . C5 E5 G5"},
        {kBass, uprightBass, "1 - - . 5 - - ."},
    }};
    // Four words make the bass walk in quarter notes under the eighths of the music box. The final
    // G7 pulls back to the C of the verse.
    const Phrase bridge{"F | G | Em | Am | F | C | D7 | G7", {
        {kLead, flute,
         "A5 - - F5 C5 - F5 A5  | B5 - - G5 D5 - G5 A5  | B5 - G5 - E5 - G5 B5    | C6 - B5 A5 - - . . |"
         "A5 C6 A5 F5 - G5 A5 - | G5 C6 G5 E5 - F5 G5 - | F#5 - A5 - D5 E5 F#5 A5 | G5 - - - F5 - D5 -"},
        {kRipple, musicBox, "1 5 8 5 3 5 8 5"},
        {kBass, uprightBass, "1 3 5 3"},
    }};
    // Sixteen bars of four beats at this tempo last 34.3 s. In the verse's "C G" bar the strum on
    // the fourth step is held over the fifth, so G is first strummed on the sixth.
    return {.beatsPerMinute = 112, .swing = 0.6,
            .rhythm = {{kChords, ukulele, "* - * * - * * *"},
                       {kDownbeat, kickDrum, "x . x ."},
                       {kBackbeat, snareDrum, ". x . x"},
                       {kShimmer, shaker, "x x x x x x x x"}},
            .phrases = {verse, bridge}};
}

Tune countingSheep() {
    // These views outlive the function inside the returned tune, which works because they point at
    // string literals; a local `std::string` would leave them dangling.
    constexpr std::string_view kChordsOfTheme = "F | Am | Bb | F | Gm | F | C7 | F";
    constexpr std::string_view kTheme =
        "C5 - F5 - A5 -    | C6 - - - A5 -  | Bb5 - D6 C6 Bb5 G5 | A5 - - - F5 - |"
        "G5 - Bb5 A5 G5 D5 | F5 - A5 - C6 - | Bb5 - G5 - E5 G5   | F5 - - - . .";
    const Phrase theme{kChordsOfTheme, {{kLead, musicBox, kTheme}}};
    // The music box passes from the lead to the accompaniment here. C7 at the end prepares the F
    // on which the theme returns.
    const Phrase answer{"Dm | Am | Bb | F | Gm | Dm | G7 | C7", {
        {kLead, clarinet,
         "D5 - - E5 F5 -  | E5 - C5 - A4 - | Bb4 - - C5 D5 - | C5 - A4 - F4 -  |"
         "G4 - Bb4 - D5 - | F5 - - E5 D5 - | B4 - D5 - G5 F5 | E5 - D5 - Bb4 -"},
        {kRipple, musicBox, "1 5 8 5 3 5"},
    }};
    const Phrase reprise{kChordsOfTheme, {{kLead, flute, kTheme}, {kRipple, marimba, "1 3 5 8 5 3"}}};
    // Three beats to a bar, so six words are eighth notes. The tuba takes the first beat and the
    // accordion the second and third. Swing is left at its default of 0.5, which is even.
    return {.beatsPerMinute = 156, .beatsPerBar = 3,
            .rhythm = {{kChords, accordion, ". . * . * ."},
                       {kBass, tuba, "1 - - . . ."},
                       {kDownbeat, kickDrum, "x . ."},
                       {kShimmer, shaker, ". . x . x x"}},
            .phrases = {theme, answer, reprise}};
}

Tune wolfOnTiptoe() {
    // Many notes are followed by "." rather than "-", which keeps them short. The notes outside
    // the chords, such as C#5 between two D5s, are only touched in passing.
    const Phrase creeping{"G | E7 | A7 | D7 | G | E7 | A7 D7 | G", {
        {kLead, clarinet,
         "G4 . B4 . D5 C#5 D5 . | E5 . D5 . B4 - G#4 . | A4 . C#5 . E5 D#5 E5 .  | F#5 . E5 D5 - - . . |"
         "G5 . D5 . B4 A#4 B4 . | G#4 B4 D5 E5 - - . . | C#5 . E5 . D5 C5 A4 F#4 | G4 - . D4 G4 . . ."},
        {kBass, tuba, "1 . . . 5 . . ."},
    }};
    // The bass now has four notes a bar instead of two. Since "3" follows the chord, the clarinet
    // moves from E to E flat by itself when C turns to C minor.
    const Phrase pouncing{"C | Cm | G | E7 | Am | D7 | G Em | Am D7", {
        {kLead, marimba,
         "E5 G5 C6 G5 . E5 G5 . | Eb5 G5 C6 G5 . Eb5 G5 . | D5 G5 B5 D6 . B5 A5 G5 | G#5 - B5 - E5 - . .   |"
         "A5 C6 E6 C6 . A5 C6 . | F#5 A5 D6 A5 . F#5 A5 . | B5 . G5 . E5 G5 B5 .   | A5 . E5 . F#5 E5 D5 ."},
        {kRipple, clarinet, "3 - 5 -"},
        {kBass, tuba, "1 . 3 . 5 . 3 ."},
    }};
    // The wood block is given note names, so its two pitches stay the same whatever the chord.
    return {.beatsPerMinute = 124, .swing = 0.65,
            .rhythm = {{kChords, ukulele, ". . * . . . * ."},
                       {kDownbeat, kickDrum, "x . x ."},
                       {kBackbeat, woodBlock, ". . G5 . . . D5 . | . . G5 . . G5 D5 ."},
                       {kShimmer, shaker, "x . x x x . x x"}},
            .phrases = {creeping, pouncing}};
}

Tune roundUp() {
    // Reel and whistled reel share these chords and this melody, so an edit changes both.
    constexpr std::string_view kChordsOfReel = "D | D | G | A | D | Bm | G A | D";
    constexpr std::string_view kReel =
        "D5 D5 F#5 A5 - F#5 A5 B5 | A5 F#5 D5 F#5 A4 - . A4 | B4 D5 G5 B5 - A5 G5 F#5  | E5 F#5 E5 C#5 A4 - B4 C#5 |"
        "D5 D5 F#5 A5 - F#5 A5 B5 | D6 - B5 F#5 B5 - A5 F#5 | G5 B5 G5 D5 E5 A5 E5 C#5 | D5 - A4 - D5 - . .";
    const Phrase reel{kChordsOfReel, {{kLead, banjo, kReel}}};
    // Ends on A7, which leads back to the D of the reel.
    const Phrase chorus{"G | D | Em | A | G | D Bm | E7 | A7", {
        {kLead, accordion,
         "B4 - D5 - G5 - - F#5 | F#5 - - D5 A4 - - .   | G4 - B4 - E5 - F#5 G5 | E5 - - - . A4 C#5 E5 |"
         "G5 - - A5 B5 - G5 -  | A5 - F#5 - D5 - F#5 - | E5 - G#5 - B5 - G#5 - | A5 - G5 - E5 - C#5 -"},
        {kRipple, banjo, "1 5 8 3 5 8 1 5"},
    }};
    const Phrase whistledReel{kChordsOfReel, {{kLead, flute, kReel}, {kRipple, banjo, "1 5 8 1 5 8 3 5"}}};
    // A beat lasts 0.4 s, split by the swing into 0.216 and 0.184 s. The snare's fourth bar has
    // eight words where the others have four: bars may be divided differently, and the fill comes
    // twice in each phrase.
    return {.beatsPerMinute = 150, .swing = 0.54,
            .rhythm = {{kChords, ukulele, ". . * . . . * *"},
                       {kBass, uprightBass, "1 - . . 5 - . . | 1 - . . 5 - 3 -"},
                       {kDownbeat, kickDrum, "x . x ."},
                       {kBackbeat, snareDrum, ". x . x | . x . x | . x . x | . . x . . x x x"},
                       {kShimmer, shaker, "x x x x x x x x"}},
            .phrases = {reel, chorus, whistledReel}};
}

Tune melonCalypso() {
    const Phrase call{"Bb | Eb | F | Bb | Bb | Eb | F7 | Bb", {
        {kLead, steelDrum,
         "F5 - - D5 - F5 Bb5 - | G5 - - Eb5 - G5 Bb5 -  | A5 A5 - F5 - C5 Eb5 - | D5 F5 - D5 Bb4 - . . |"
         "F5 - - D5 - F5 Bb5 - | C6 Bb5 - G5 - Eb5 G5 - | F5 A5 - C6 - A5 F5 A5 | Bb5 - - F5 Bb5 - . ."},
    }};
    // A bar that opens with "-" carries on the last note of the bar before: the A5 closing the
    // first bar sounds for three eighths, across the bar line.
    const Phrase response{"Gm | Dm | Eb | Bb | Cm | Gm | C7 | F7", {
        {kLead, flute,
         "D6 - - Bb5 - - G5 A5   | - - F5 - D5 - . F5    | G5 - - Bb5 - - C6 D6  | - - Bb5 - F5 - . .   |"
         "Eb5 G5 - C6 - Bb5 G5 - | D5 G5 - Bb5 - A5 G5 - | E5 - G5 Bb5 - G5 C6 - | A5 - - F5 - Eb5 C5 -"},
        {kRipple, steelDrum, "1 . 5 8 . 5 3 ."},
    }};
    // Sixteen words make the shaker play sixteenth notes. Bongo and snare share a role, yet each
    // is brought to its loudness separately. The bass groups the eighths as 3 + 3 + 2 against the
    // even kick drum.
    return {.beatsPerMinute = 132,
            .rhythm = {{kChords, marimba, ". * . * . * * ."},
                       {kBass, uprightBass, "1 - - 3 - - 5 -"},
                       {kDownbeat, kickDrum, "x x x x"},
                       {kBackbeat, bongo, ". . F4 F4 . . Bb3 Bb3 | . . F4 . F4 Bb3 . F4"},
                       {kBackbeat, snareDrum, ". . . x . . x ."},
                       {kShimmer, shaker, "x . x x x . x x x . x x x . x x"}},
            .phrases = {call, response}};
}

// clang-format on

}  // namespace tufflo::sound

// A piece of music as it is written (see notation.h), and its performance as an endless loop.
#pragma once

#include <string_view>
#include <vector>

#include "sound/music/instruments.h"
#include "sound/synth/sound.h"

namespace tufflo::sound {

/// A place in the band, and so in the mix.
struct Role {
    double loudness;              ///< decibels, beside the lead
    double pan;                   ///< from -1, left, to 1, right
    std::string_view lowestNote;  ///< where notes taken from the chords begin
};

namespace role {
constexpr Role kLead{.loudness = 0, .pan = 0.1, .lowestNote = "C5"};
constexpr Role kRipple{.loudness = -10, .pan = 0.55, .lowestNote = "C4"};
constexpr Role kChords{.loudness = -6.5, .pan = -0.45, .lowestNote = "G3"};
constexpr Role kBass{.loudness = -5.5, .pan = 0, .lowestNote = "C2"};
constexpr Role kDownbeat{.loudness = -11, .pan = 0, .lowestNote = "C4"};
constexpr Role kBackbeat{.loudness = -14, .pan = -0.2, .lowestNote = "C5"};
constexpr Role kShimmer{.loudness = -23, .pan = 0.4, .lowestNote = "C6"};
}  // namespace role

/// What one player plays during one phrase.
struct Line {
    Role role;
    Instrument instrument;
    std::string_view steps;
};

struct Phrase {
    std::string_view chords;
    std::vector<Line> lines;
};

struct Tune {
    double beatsPerMinute;
    int beatsPerBar = 4;
    double swing = 0.5;        ///< the share of a beat that its first half takes
    std::vector<Line> rhythm;  ///< played under every phrase
    std::vector<Phrase> phrases;
};

/// Left and right, exactly as long as the tune. What rings on past the last bar is heard over the first, so
/// that the end runs into the beginning.
Recording performLoop(const Tune& tune);

}  // namespace tufflo::sound

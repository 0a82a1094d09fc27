/*
 * Gathers the sheep family's sounds, the names and default scores of its local boards, and the
 * numbers of its modes into one module for the caller.
 */
#include "games/park/park_data.h"

#include "state/game_modes.h"

namespace tufflo::park {

GameDataModule parkData(Audio& audio, SoundName fall, SoundName gem) {
    GameDataModule data;
    data.taud.load(audio, "_audTFLPrk/bgm_", {Bgm::menu, Bgm::trans, Bgm::gp});
    // Two of these runs come from the arguments, so a caller that passes its own has them loaded
    // in place of `Sfx::fall` and `Sfx::gem`.
    data.taud.load(
        audio, "_audTFLPrk/sfx_",
        {Sfx::click, Sfx::bgmtest, Sfx::countdown,  Sfx::applause, Sfx::sheep,    Sfx::bite, Sfx::graze,
         Sfx::step,  Sfx::swipe,   Sfx::accelerate, Sfx::dash,     Sfx::melonhit, Sfx::hit,  fall,
         gem,        Sfx::buzz,    Sfx::explosion,  Sfx::score,    Sfx::ring,     Sfx::smoke});

    data.tldbnm = {"Woolbert", "Baabara", "Fleecia",     "Sir Bleats", "Ramsey",    "Cotton",     "Ewenice",
                   "Lambert",  "Clover",  "Mittens",     "Puffball",   "Shearlock", "Dandelion",  "Bobbin",
                   "Nibbles",  "Tussock", "Marshmallow", "Pom-Pom",    "Dozy",      "Little Tuft"};
    // The rows follow the mode numbers in `tmodeID`, counted from 1: `TSpr` is 6 and the sixth row
    // is the sprint's. A row put in between would shift those after it.
    data.tldbscr[std::string(kParkFamily.code)] = {
        steppedScores(520, -20),   // Munch
        steppedScores(315, -15),   // Rescue
        steppedScores(105, -5),    // Parade
        steppedScores(157, -7),    // Chase
        steppedScores(415, -15),   // Jog
        steppedScores(120, -5),    // Sprint
        steppedScores(1260, -60),  // Bolt
        steppedScores(220, -8),    // no mode yet, as the four after it
        {},
        {},
        {},
        {},
    };
    data.tmodeID = {{"TFLPrk", 16}, {"TMch", 1}, {"TRsc", 2}, {"TPrd", 3},
                    {"TChs", 4},    {"TJog", 5}, {"TSpr", 6}, {"TZom", 7}};
    return data;
}

}  // namespace tufflo::park

/*
 * Gathers what the climb game adds to the shared state: its loaded sounds, and the names and
 * scores that fill its boards by default.
 */
#include "games/climb/climb_data.h"

#include "state/game_modes.h"

namespace tufflo::climb {

GameDataModule climbData(Audio& audio) {
    GameDataModule data;
    data.taud.load(audio, "_audZScl/sfx_",
                   {Sfx::click, Sfx::bgmtest, Sfx::countdown, Sfx::applause, Sfx::tileBreak, Sfx::jump,
                    Sfx::fall, Sfx::ring});

    data.tldbnm = {"Zigzag", "Mango",  "Kiki",   "Bongo",   "Tamarin", "Scamper", "Papaya",
                   "Ziggy",  "Coco",   "Liana",  "Pip",     "Guava",   "Tumble",  "Momo",
                   "Fig",    "Wobble", "Nutmeg", "Bananas", "Snooze",  "Slowpaw"};
    // The entries stand in the order of Mode::board, 1 to 4. The sign of the step follows each
    // mode's ScoreOrder: Classic steps up because a shorter time is better, the others step down
    // because more tiles are better.
    data.tldbscr[std::string(kClimbFamily.code)] = {
        steppedScores(3.5, 0.25),  // Classic, in seconds
        steppedScores(75, -3),     // Arcade
        steppedScores(105, -5),    // Zen
        steppedScores(1050, -50),  // Relay
    };
    return data;
}

}  // namespace tufflo::climb

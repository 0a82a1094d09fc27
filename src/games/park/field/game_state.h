#pragma once

#include "games/park/field/direction.h"

namespace tufflo::park {

enum class GameStart { waiting, requested, running };
enum class GameOver { no, requested, handedOff };

/// What the scene, the field and the mode share about one game. What only one mode knows is in that mode.
struct GameState {
    GameStart gamestart = GameStart::waiting;
    GameOver gameover = GameOver::no;
    bool cameraMoving = false;  ///< a camera tour runs, so a touch does not start the game

    double FPS = 0;      ///< this frame's time in sixtieths of a second; 0 while paused
    double curTime = 0;  ///< the clock, in seconds
    int curScore = 0;

    int curCombo = 0;  ///< the length of the running combo
    int cntCombo = 0;  ///< frames since its last step
    int curBonus = 0;  ///< what the running combo will pay

    Swipe dswp = Swipe::none;  ///< the last swipe
    bool nswp = false;         ///< a touch has ended since the mode last cleared this

    bool isOver() const { return gameover != GameOver::no; }
    void requestGameOver() {
        if (!isOver()) gameover = GameOver::requested;
    }
};

}  // namespace tufflo::park

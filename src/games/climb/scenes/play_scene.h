#pragma once

#include "games/climb/climb.h"
#include "games/climb/play/bursts.h"
#include "games/climb/play/grid.h"
#include "games/climb/play/readout.h"
#include "games/climb/play/tally.h"
#include "games/common/game_scene.h"

namespace tufflo::climb {

/// One game. It judges each tap as it arrives, runs the clock, and after a short ending leaves for the
/// results.
class PlayScene : public GameScene {
public:
    PlayScene(Stage& stage, Climb& climb);

    void destroy() override;

private:
    enum class Start {
        waiting,  ///< for the first tap
        tapped,   ///< the clock starts with the next frame
        running,
    };
    /// An end, whether by a tap or by the clock, is asked for and then confirmed by the clock's next step,
    /// which first moves the clock. Only then does the ending run.
    enum class GameOver {
        no,
        asked,
        confirmed,
    };

    bool onWallTouch(const Touch& touch);
    void climbOnto(const ClimbTile& tile, Vec2 touched);
    void breakTile(ClimbTile& tile, Vec2 touched);
    void end();

    void update();
    void runClock();
    void runEnding();

    Climb& climb_;
    const Mode mode_;
    const Choices choices_;
    Tally tally_{mode_};
    ClimbGrid& grid_;
    Readout& readout_;
    Image& ichr_;  ///< the fallen character
    Bursts& bursts_;
    Start start_ = Start::waiting;
    GameOver gameOver_ = GameOver::no;
    double sinceEnd_ = 0;  ///< in frame units
};

}  // namespace tufflo::climb

#pragma once

#include <gmock/gmock.h>

#include <deque>

#include "frames/common.h"
#include "frames/flap.h"
#include "frames/theme.h"
#include "games/flap/play/play_scene.h"
#include "support/driver.h"

namespace tufflo::test {

inline const BuildSwitches kFreeFlap{.APP_MODE = "ZG"};
inline const BuildSwitches kPlusFlap{.APP_MODE = "ZG", .APP_PLUS = 1};

/// A player of Zorbi Glido.
class FlapDriver : public Driver {
public:
    /// Waits for the promotion that opens a run to fade.
    explicit FlapDriver(BuildSwitches switches, RigOptions options = {});

    Status& status() { return kit().ggs; }
    Settings& settings() { return kit().settings; }
    flap::PlayScene& flight() { return scene<flap::PlayScene>(); }
    Vec2 flyer() { return flight().flyer().position(); }

    /// Always on the same course, whatever chance was drawn before: some courses are too much for the pilot.
    void startFlight() {
        gotoScene(settings().scngp);
        engine().random = Random(1);
    }
    /// Takes one frame.
    void flap() { tap(screen().centre()); }
    /// Steers by the pipes on the screen until that score or a crash.
    void flyTo(int score);
    /// Lets the flyer fall, and waits for the game-over panel's buttons.
    void crash();

    /// The middle of each gap on the screen, from left to right.
    std::vector<Vec2> gaps();

private:
    void replan();

    std::deque<bool> plan_;  ///< for each of the frames to come, whether to flap
};

}  // namespace tufflo::test

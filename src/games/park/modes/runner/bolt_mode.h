#pragma once

#include "games/park/field/camera_work.h"
#include "games/park/modes/mode.h"
#include "games/park/modes/runner/track.h"

namespace tufflo {
class PieChart;
}

namespace tufflo::park {

/// A run against the clock with a rocket on the sheep's back. Grass charges it, and a dash flies over
/// obstacles, but not over the wolves. The finish line pays for the time that is left.
class BoltMode : public Mode {
public:
    static constexpr FieldRules kRules = onTrack({
        .tutorial = {"Tufflo Bolt",
                     "1. Get grass to charge & fly\n2. Reach goal, earn bonus\n3. Dodge the wolves!",
                     "Tip1: Keep charging for high score\nTip2: Don't rush into wolves!"},
        .screenTile = 36,
        .showsClock = true,
        .speedPlayer = 200ms,
        .wolvesFaceLeft = true,
        .GT_GrazeON = true,
        .grazeTime = 100ms,
    });

    explicit BoltMode(Field& field);

    void update() override;
    bool passesSolidCells(const Creature& mover) const override;
    void grazed(Creature& runner) override;
    void stepped(Creature&, Direction) override { ++field_.state.curScore; }

    Creature& runner = spawnRunner(field_, 1);
    TrackStream stream{field_, runner};
    SpeedTable speed{.Current = kRules.speedPlayer,
                     .Max = 60ms,
                     .DashAdd = -30ms,
                     .DashMinus = 100ms,
                     .SpeedUp = -25ms,
                     .SlowDown = 5ms,
                     .ChargeMax = 8};

private:
    void run();
    void perish();
    void updateWolves();
    void finish();
    void streamTrack();
    void showCharges();

    PieChart& pie_;
    Crash crash_{field_};
};

}  // namespace tufflo::park

#pragma once

#include "games/park/field/camera_work.h"
#include "games/park/modes/mode.h"
#include "games/park/modes/runner/track.h"

namespace tufflo::park {

/// An endless run that gets faster and more crowded. Each step scores, and the first crash ends it.
class JogMode : public Mode {
public:
    static constexpr FieldRules kRules = onTrack({
        .tutorial = {"Tufflo Jog", "1. Swipe to move\n2. Dodge obstacles\n3. Try double swipe",
                     "Tip1: You need do double/triple swipe sometimes\n"
                     "Tip2: Sheep only move when it's standing on center of tiles"},
        .screenTile = 40,
        .speedPlayer = 325ms,
        .cdEat = 16,
        .GT_CheckCenterON = true,
    });

    explicit JogMode(Field& field);

    void update() override;
    void stepped(Creature& runner, Direction direction) override;

    Creature& runner = spawnRunner(field_, 1);
    TrackStream stream{field_, runner};
    SpeedTable speed{.Current = kRules.speedPlayer, .Max = 80ms};

private:
    void crashIfBlocked();
    void toughen();
    void streamTrack();

    Crash crash_{field_};
    double propRemoval_;  ///< the chance that a prop which may go, goes
};

}  // namespace tufflo::park

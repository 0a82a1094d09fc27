#pragma once

#include <vector>

#include "games/park/modes/mode.h"
#include "games/park/modes/runner/racer.h"
#include "games/park/modes/runner/track.h"

namespace tufflo::park {

/// A race of one lap, in which every swipe to the right spurs the player on. Until the finish `curScore` is
/// the player's place; then it is the seconds left, and a bonus for a good place.
class SprintMode : public Mode {
public:
    static constexpr FieldRules kRules = onTrack({
        .tutorial = {"Tufflo Sprint", "1. Keep swiping right\n2. Keep high-speed\n3. Top 4 earn bonus!",
                     "Tip1: Hit others with high-speed!\nTip2: Watch your back!"},
        .screenTile = 36,
        .showsClock = true,
        .speedPlayer = SprintRule::Base,
        .GT_GrazeON = true,
    });

    explicit SprintMode(Field& field);

    void cueStart() override;
    void update() override;

    Racer player{field_, spawnRunner(field_, 2), 1, SprintRule::cdHitPlayer};
    std::vector<Rival> rivals;

private:
    void lineUpRivals();
    void layTrack();
    void arrangeHud();

    void updatePlayer();
    void steer();
    void updateRival(Rival& rival);
    void showPlace();
    void finish();
    bool raceIsOn() const { return cntGameover_ == 0; }

    SpeedTable speed_ = SprintRule::Speed;
    int cntGameover_ = 0;  ///< frames since the player's finish
};

}  // namespace tufflo::park

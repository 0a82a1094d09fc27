#pragma once

#include <limits>

#include "games/park/modes/rescue/rescue_mode.h"
#include "games/park/park_game.h"

namespace tufflo::test {

/// A rescue game that has begun.
class Rescue : public ParkGame {
public:
    explicit Rescue(RigOptions options = {}) : ParkGame({}, std::move(options)) {
        closeTutorial();
        if (state().gamestart != park::GameStart::running) throw Fault("The game has not begun");
    }

    park::RescueMode& rescue() { return mode<park::RescueMode>(); }
    park::Creature& guard() { return field().monkeys[3]; }

    /// Taps the foremost wolf in sight that a tap would hurt, if there is one; never one under the pause
    /// button, whose tap would pause the game instead.
    void tapAWolf() {
        const Rect pauseButton = find(ThemeButton::pause).screenBounds();
        const park::Creature* foremost = nullptr;
        for (const park::Creature& wolf : field().pack) {
            if (wolf.p.isHitten && wolf.p.looks(WolfLook::white)) continue;
            if (!screen().visible().contains(wolf.screenPosition())) continue;
            if (pauseButton.contains(wolf.screenPosition())) continue;
            if (!foremost || wolf.position.x < foremost->position.x) foremost = &wolf;
        }
        if (foremost) tap(foremost->screenPosition());
    }
};

/// One in which no wave comes, and the guard keeps to the top lane.
class QuietRescue : public Rescue {
public:
    explicit QuietRescue(RigOptions options = {}) : Rescue(std::move(options)) {
        rescue().waves.cntWave = std::numeric_limits<int>::max();
        guard().placeAt(Cell{3, 4});
    }

    park::Creature& send(park::Spawner::Member member, Cell cell) {
        return rescue().spawner.spawn(member, cell);
    }
    std::pair<int, int> scoreAndLivesLost() { return {state().curScore, rescue().curFail}; }
};

}  // namespace tufflo::test

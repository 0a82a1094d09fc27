#pragma once

#include "games/park/modes/runner/sprint_rule.h"

namespace tufflo::park {

/// A sheep in the sprint with its rider, and how far round the track it has got.
class Racer {
public:
    Racer(Field& field, Creature& sheep, int rider, int cdHit);

    Creature& sheep;
    int loop = 1;            ///< the lap that it is on
    bool reachGoal = false;  ///< it has run all its laps
    bool slided = false;     ///< and has coasted to its halt

    /// Answers whether it has just crossed the finish line. The start does not count: only one that has
    /// passed the track's "r" tiles since then has run a lap.
    bool countLaps();
    void carryRider(const Attach& how);
    /// Brings one that has been knocked out of these rows back into them.
    void returnTo(Boundary rows);
    /// Knocks aside one on the same cell, if it is fast enough, and loses speed by it.
    void ram(Racer& other);
    /// How many whole cells it would slide.
    float momentum() const;
    void halt(std::optional<float> slide);

protected:
    Field& field_;
};

/// A racer that runs by itself.
class Rival : public Racer {
public:
    /// The more skilled, the faster; from 1 to the number of rivals.
    Rival(Field& field, Cell start, int levelSpeed);

    bool beenpassed = false;  ///< the player is ahead of it

    /// One frame of everything but the step.
    void update();
    /// Answers by how much the player's place changes: 1 when this has just overtaken it, -1 for the reverse.
    int checkPassing(const Racer& player);
    /// Steps on while the race lasts, and coasts once it has finished.
    void move(bool raceIsOn);

private:
    void cycleSpeed();
    void changePhase();
    void dodge();

    int levelSpeed_;
    bool accelrating_ = true;
    int cntSpeedChange_;    ///< frames left of its quickening or its tiring
    bool chkpass_ = false;  ///< it has been level with the player, and neither has pulled ahead yet
};

}  // namespace tufflo::park

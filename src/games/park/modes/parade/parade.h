#pragma once

#include <deque>

#include "games/park/field/field.h"

namespace tufflo::park {

/// Keeps the field's `followers` on the path that the player has walked, each one step behind the one before.
class Parade {
public:
    explicit Parade(Field& field) : field_(field) {}

    /// It takes its place at the end with the player's next step.
    void join(Creature& sheep);

    /// The player has set off from a cell; every follower steps too.
    void updateParade(Cell from, Direction way);

    /// The player has crashed: all that have not been knocked away stand still where they are.
    void breakUp();

private:
    struct Step {
        Cell from;
        Direction way;
    };

    Field& field_;
    std::deque<Step> history_;  ///< the player's steps, newest first
};

}  // namespace tufflo::park

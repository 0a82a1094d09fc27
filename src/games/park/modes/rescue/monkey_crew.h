#pragma once

#include "games/park/field/field.h"

namespace tufflo::park {

/// The four monkeys at the edge of the pasture, and what they are seen and heard to do.
class MonkeyCrew {
public:
    explicit MonkeyCrew(Field& field);

    void throwMelonAt(const Creature& target);
    void sendVolleyAt(const Creature& bomb);
    void ringBell();
    /// The guard dashes to a lane chosen by chance.
    void changeGuardPost();

    /// Whether a wolf on that cell is within the guard's reach.
    bool guards(Cell cell) const;
    void strike(const Creature& wolf);

    /// The place on the screen for the wave's number.
    Vec2 aboveBell() const;

private:
    Image& launch(const SheetFrame& frame, Vec2 from, Tween flight);
    Cell anyGuardPost();

    Field& field_;
    Random& random_;
    Creature& throwerMonkey;
    Creature& bellMonkey;
    Creature& bombMonkey;
    Creature& guardMonkey;
};

}  // namespace tufflo::park

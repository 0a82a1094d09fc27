#pragma once

#include <functional>
#include <optional>

#include "games/park/field/field.h"
#include "support/driver.h"

namespace tufflo::test {

/// Makes a swipe that the game reads as this direction.
void swipeTo(Rig& game, park::Direction way);

/// Plays the modes in which the player walks all four ways, with a person's limits: it looks once in each
/// step, seeks only what is on the screen while there is something, and its swipe comes a quarter of a second
/// after its look.
class WalkerBot {
public:
    /// For the grazing, parade or chase game that is on, with its tutorial closed.
    explicit WalkerBot(Driver& game);

    bool seeksBombs = false;

    /// Plays until the game is over or the condition holds, and answers whether that came within the limit.
    bool play(
        Millis limit, const std::function<bool()>& until = [] { return false; });

private:
    struct Outlook {
        std::vector<Cell> wanted;
        std::vector<Cell> shunned;
    };

    Outlook look() const;
    void lookForGrass(Outlook& outlook) const;
    void lookAtParade(Outlook& outlook) const;
    void lookAtFlock(Outlook& outlook) const;
    std::optional<park::Direction> chooseWay(Cell from, const Outlook& outlook) const;

    Driver& game_;
    park::Field& field_;
    park::Creature& player_;
};

}  // namespace tufflo::test

#pragma once

#include <functional>
#include <variant>

#include "games/park/field/spawning.h"
#include "games/park/modes/rescue/rescue_rule.h"
#include "games/park/modes/rescue/wave.h"

namespace tufflo::park {

/// Puts the groups of a wave on the map, each creature with its speed and strength.
class Spawner {
public:
    /// A wolf, or a sheep: a plain one, or a bomb of a size.
    using Member = std::variant<WolfLook, BombSize>;
    static constexpr Member kPlainSheep = BombSize::none;

    /// Every new creature is handed to `welcome`.
    Spawner(Field& field, std::function<void(Creature&)> welcome);

    Millis curSheepSpeed = RescueRule::SheepSpeed;
    /// New creatures all walk at exactly `curSheepSpeed`, so that they keep their places.
    bool SpeedEqual = false;

    /// The wolf that wears the fleece of this edition's sheep.
    WolfLook disguised() const;

    /// The wave's swaps and extra bombs may change any member. Places nothing once the game is over.
    void spawnGroup(Wave& wave, Member member, int count, std::optional<Formation> formation = {});
    Creature& spawn(Member member, Cell cell);

private:
    Member swapped(const Wave& wave, Member member);
    Creature& spawnSheep(BombSize bomb, Cell cell);
    Creature& spawnWolf(WolfLook look, Cell cell);
    Millis drawSpeed(double ratio);

    Field& field_;
    Random& random_;
    std::function<void(Creature&)> welcome_;
};

}  // namespace tufflo::park

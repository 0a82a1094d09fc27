#pragma once

#include "games/park/modes/mode.h"

namespace tufflo::park {

/// Ninety seconds to eat as much of a pasture as one can. A long row of mouthfuls pays a bonus; drowsy
/// companions knock the player back, and monkeys stand in its way.
class GrazingMode : public Mode {
public:
    static constexpr FieldRules kRules{
        .tutorial = {"Tufflo Munch", "1. Eat grass\n2. Make combos\n3. Get bonus!",
                     "Eat grass consecutively to make combos, more the combo more the bonus!"},
        .map = {.sortsSprites = true},
        .screenTile = 36,
        .showsClock = true,
        .speedPlayer = 275ms,
        .combo = {.comboON = true, .comboThreshold = 5, .bonusThreshold = 8},
        .sheepLieLow = true,
        .GT_GrazeON = true,
    };

    explicit GrazingMode(Field& field);

    void cueStart() override;
    void update() override;

private:
    void grazed(Creature& mover) override;
    void leftTheGrass(Creature& mover) override;

    void layPasture();
    void inviteMonkeys();
    void spawnSheep();

    void steer(Creature& player);
    void recover(Creature& sheep);
};

}  // namespace tufflo::park

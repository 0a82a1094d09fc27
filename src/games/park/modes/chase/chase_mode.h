#pragma once

#include "games/park/field/camera_work.h"
#include "games/park/modes/chase/hunter.h"
#include "games/park/modes/chase/sheep_supply.h"
#include "games/park/modes/mode.h"

namespace tufflo::park {

/// The player is a wolf on a pasture without edges. The more sheep it eats, the faster and warier the next
/// ones are, until it bites into a bomb.
class ChaseMode : public Mode {
public:
    static constexpr FieldRules kRules{
        .tutorial = {"Tufflo Chase", "1. Dodge Bomb\n2. Hide in bushes\n3. Hunt Sheep!",
                     "Tip1: Sheep will become smarter and faster!\nTip2: Yellow sheep worth 7 pts "},
        .map = {.wrap = {.x = true, .y = true}, .sortsSprites = true},
        .speedPlayer = 250ms,
        .cdEat = 20,
        .eatsOnce = true,
        .hitTime = 3200ms,
        .combo = {.comboON = true, .cdCombo = 120, .comboThreshold = 2, .bonusThreshold = 2},
        .GT_AmbushON = true,
    };

    explicit ChaseMode(Field& field);

    void update() override;

private:
    /// Answers whether the sheep is still in the game.
    bool updateSheep(Creature& sheep);
    void scoreCatch(const Creature& sheep);
    void roam(Creature& sheep);
    bool seesWolf(const Creature& sheep, const ChaseLevel& level) const;

    Hunter hunter_{field_};
    Crash crash_{field_};
    std::array<SheepSupply, 3> supplies_{{{field_, ChaseRule::plain, field_.chr_main()},
                                          {field_, ChaseRule::yellow, SheepLook::yellow},
                                          {field_, ChaseRule::bomb, SheepLook::bomb}}};
};

}  // namespace tufflo::park

#pragma once

#include "games/park/modes/mode.h"
#include "games/park/modes/rescue/waves.h"

namespace tufflo::park {

/// Sheep and wolves cross the pasture from right to left, and the player knocks out the wolves by touch. A
/// sheep that gets across scores; a wolf that does, or that eats a sheep, costs one of three lives.
class RescueMode : public Mode {
public:
    static constexpr FieldRules kRules{
        .tutorial =
            {"Tufflo Rescue", "1. Tap/Drag to KO wolves\n2. Save the sheep\n3. You have 3 lives!",
             "Tip1: Save a bomb sheep gains 3 points, activate bomb could hit both wolves and sheep!\n"
             "Tip2: The red monkey (Rubalo) helps you KO wolves!"},
        .map = {.sortsSprites = true, .sortResolution = 10},
        .screenTile = 28,
        .cdEat = 40,
        .eatsOnce = true,
    };

    explicit RescueMode(Field& field);

    void cueStart() override { field_.state.gamestart = GameStart::requested; }
    void update() override;

    int curFail = 0;  ///< lives lost
    MonkeyCrew crew{field_};
    Spawner spawner{field_, [this](Creature& creature) { listenTo(creature); }};
    Waves waves{field_, spawner, crew};

private:
    // These answer whether the creature is still in the game.
    bool updateSheep(Creature& sheep);
    bool updateWolf(Creature& wolf);
    bool leave(Creature& creature);

    void walk(Creature& creature);
    void hunt(Creature& wolf);
    void startle(Creature& sheep);
    void passGuard(Creature& wolf);
    void loseLife(Vec2 markAt);

    void listenTo(Creature& creature);
    void onCreatureTouch(Creature& creature, const Touch& touch);
    void touchSheep(Creature& sheep);
    void touchWolf(Creature& wolf);
    void knockByTouch(Creature& creature);

    int saveLineR_;
};

}  // namespace tufflo::park

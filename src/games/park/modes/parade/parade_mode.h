#pragma once

#include "games/park/field/camera_work.h"
#include "games/park/modes/mode.h"
#include "games/park/modes/parade/parade.h"

namespace tufflo::park {

/// The player walks without stopping, and every sleeping sheep that it reaches follows it from then on. It
/// ends by walking into the fence or into its own parade.
class ParadeMode : public Mode {
public:
    static constexpr FieldRules kRules{
        .tutorial = {"Tufflo Parade", "1. Gather sheep\n2. Keep gather sheep\n3. Gather more sheep!",
                     "Keep gathering sheep and see how long the snake you can form!"},
        .screenTile = 32,
        .Ads_BannerPos = BannerPosition::top,
        .uipasoy = 32,
        .speedPlayer = 275ms,
        .sheepLieLow = true,
        .sheepAreStrays = true,
    };

    explicit ParadeMode(Field& field);

    void cueStart() override;
    void update() override;

private:
    void stepped(Creature& mover, Direction way) override { parade_.updateParade(mover.cell(), way); }

    Cell anywhereInside();
    Creature& spawnStray();
    void gather(const Creature& player);
    void collide(Creature& player);

    Parade parade_{field_};
    Crash crash_{field_};
};

}  // namespace tufflo::park

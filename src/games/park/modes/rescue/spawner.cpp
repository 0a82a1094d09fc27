/*
 * Turns a wave's request for a number of members into creatures on the map. spawnGroup takes the
 * cells, lets an extra bomb or a swap replace each member, and hands the result to spawn, which
 * builds a sheep or a wolf and passes it to the welcome callback. The caller's Wave is changed on
 * the way: a formation arms swaps that later groups of the same wave inherit, and extra bombs use
 * up its allowance.
 */
#include "games/park/modes/rescue/spawner.h"

#include "kit/kit.h"

namespace tufflo::park {
namespace {

// How wide they are drawn, by BombSize and by WolfLook.
constexpr std::array<float, 4> kSheepWidths{42, 42, 52, 64};
// WolfLook counts from 1, so lookups here subtract one, while a BombSize indexes its table as it
// is.
constexpr std::array<float, ParkSprite::kWolfLooks> kWolfWidths{64, 72, 80, 96, 64, 64, 64, 64};

}  // namespace

Spawner::Spawner(Field& field, std::function<void(Creature&)> welcome)
    : field_(field), random_(field.random), welcome_(std::move(welcome)) {
    field.kit.sheets.preload(ParkSheet::enemies);
}

WolfLook Spawner::disguised() const {
    return static_cast<WolfLook>(static_cast<int>(WolfLook::whiteFleece) + field_.kit.switches.APP_PLUS);
}

void Spawner::spawnGroup(Wave& wave, Member member, int count, std::optional<Formation> formation) {
    if (field_.state.isOver()) return;
    if (formation) {
        // Stays on for the groups that follow, until the next wave clears it.
        SpeedEqual = true;
        wave.swaps.sheep = {5};
        wave.swaps.bomb = {8};
    }
    for (const Cell cell : placeGroup(random_, count, formation, wave.rush)) {
        const bool extraBomb = wave.bombAllowance > 0 && random_.oneIn(2 * count);
        if (extraBomb) --wave.bombAllowance;
        spawn(extraBomb ? BombSize::bombS : swapped(wave, member), cell);
    }
}

Spawner::Member Spawner::swapped(const Wave& wave, Member member) {
    const Swaps& swaps = wave.swaps;
    // A swap is tried only if those before it missed: with sheep at 1 in 5 and bomb at 1 in 8, a
    // member becomes a bomb with a chance of 4/5 * 1/8, or 1 in 10.
    if (swaps.sheep.hits(random_)) return kPlainSheep;
    if (swaps.bomb.hits(random_)) return static_cast<BombSize>(random_(wave.largestBomb));
    if (swaps.disguise.hits(random_)) return disguised();
    if (swaps.bombFleece.hits(random_)) return WolfLook::bombFleece;
    if (swaps.white.hits(random_)) return WolfLook::white;
    if (swaps.boss.hits(random_)) return WolfLook::boss;
    return member;
}

Creature& Spawner::spawn(Member member, Cell cell) {
    const WolfLook* wolf = std::get_if<WolfLook>(&member);
    Creature& creature = wolf ? spawnWolf(*wolf, cell) : spawnSheep(std::get<BombSize>(member), cell);
    // Comes last, so that the callback gets a creature whose speed and hits are already set.
    welcome_(creature);
    return creature;
}

Creature& Spawner::spawnSheep(BombSize bomb, Cell cell) {
    const SheepLook look = bomb == BombSize::none ? field_.chr_main() : SheepLook::bomb;
    Creature& sheep = spawnObj(field_, Kind::sheep, cell, look,
                               {.levelWidth = kSheepWidths[static_cast<std::size_t>(bomb)], .bomb = bomb});
    sheep.p.mvspd = drawSpeed(1);
    return sheep;
}

Creature& Spawner::spawnWolf(WolfLook look, Cell cell) {
    Creature& wolf = spawnObj(field_, Kind::wlf, cell, look,
                              {.levelWidth = kWolfWidths[static_cast<std::size_t>(look) - 1]});
    wolf.p.mvspd = drawSpeed(RescueRule::SpeedRatioWolf(look));
    if (look == WolfLook::white) {
        wolf.p.hp = random_(2, 4);
        wolf.p.cdHit = 60;
    } else if (look == WolfLook::boss) {
        wolf.p.hp = random_(31, 60);
    }
    return wolf;
}

Millis Spawner::drawSpeed(double ratio) {
    if (SpeedEqual) return curSheepSpeed;
    // A shorter step is faster: from 300ms, a ratio of 0.8 and a draw of 10 give 300 * 0.8 * 0.8 =
    // 192ms.
    return curSheepSpeed * ratio * (1 - random_(0, 10) * RescueRule::SpeedVariation);
}

}  // namespace tufflo::park

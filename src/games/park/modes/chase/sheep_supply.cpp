/*
 * Feeds one breed of sheep into the field at a fixed pace. tick() counts frames, and when the wait
 * is over hasRoom() compares the sheep of this look with the limit in the row for the current
 * score; send() then spawns one at a random entry cell, at the pace of the current level.
 */
#include "games/park/modes/chase/sheep_supply.h"

#include "games/park/field/spawning.h"

namespace tufflo::park {

SheepSupply::SheepSupply(Field& field, const Breed& breed, SheepLook look)
    : field_(field), breed_(breed), look_(look), entries_(field.terrain.requireTiles(breed.entry)) {}

void SheepSupply::tick() {
    // With a cdRespawn of 60, the 61st tick makes the attempt. The count restarts even if there is
    // no room, so a full flock costs a whole further wait.
    if (cntRespawn_++ < breed_.cdRespawn) return;
    cntRespawn_ = 0;
    if (hasRoom()) send();
}

bool SheepSupply::hasRoom() const {
    const auto isOurs = [this](const Creature& sheep) { return sheep.p.looks(look_); };
    return std::ranges::count_if(field_.flock, isOurs) <
           ChaseRule::rowAt(field_.state.curScore).*breed_.limit;
}

void SheepSupply::send() {
    Creature& sheep =
        spawnObj(field_, Kind::sheep, field_.random.pick(entries_), look_, {.bomb = BombSize::bombS});
    sheep.p.mvspd = breed_.stepTime(ChaseRule::levelAt(field_.state.curScore));
    objFadeIn(sheep);
}

}  // namespace tufflo::park

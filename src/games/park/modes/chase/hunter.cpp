/*
 * Drives the player's wolf frame by frame. update() lets it walk unless it is knocked or eating,
 * then weighs two opposing steps: lurk() counts frames of hiding until the wolf fades and gets a
 * short step time, and walkInTheOpen() ends that as soon as the wolf has moved. Both work on the
 * wolf's own record, so their order within the frame matters.
 */
#include "games/park/modes/chase/hunter.h"

#include "games/park/field/movement.h"
#include "games/park/field/spawning.h"
#include "games/park/modes/chase/chase_rule.h"

namespace tufflo::park {
namespace {

constexpr int kStunFrames = 100;
constexpr Millis kAmbushStep = 120ms;
constexpr Millis kTiringPerFrame = 1ms;
constexpr Emission kPuff{12, 1100ms};

Creature& spawnWolf(Field& field) {
    return spawnObj(field, Kind::fullwolf,
                    field.random.pick(field.terrain.requireTiles(ChaseRule::RPointWolf)));
}

}  // namespace

Hunter::Hunter(Field& field) : wolf(spawnWolf(field)), field_(field) {
    castAsPlayer(wolf);
    wolf.p.cdHit = kStunFrames;
}

void Hunter::update() {
    GameObjectRecord& p = wolf.p;
    objUpdate(p, field_.random);
    if (!p.isHitten && p.cntEating == 0) walkBySwipe(field_, wolf);
    if (!p.isHidden) lurk();
    field_.effects.E15.direction = tabFaceRotation(p.dirFacing);
    if (p.isMoved) walkInTheOpen();
    p.isStopped = false;
}

void Hunter::lurk() {
    GameObjectRecord& p = wolf.p;
    // The count passes the limit before the wolf fades: with a cdHide of 30, 31 hiding frames
    // raise cntHide to 31, and the next call hides it.
    if (p.cntHide <= p.cdHide) {
        if (p.isHiding) ++p.cntHide;
        return;
    }
    p.isHidden = true;
    p.mvspd = kAmbushStep;
    fading_ = wolf.tween({.time = 1200ms, .alpha = 0.5});
    field_.play(Sfx::smoke);
    particleStart(field_.effects.E10, Fx::smoke, wolf.screenPosition(), kPuff);
}

void Hunter::walkInTheOpen() {
    GameObjectRecord& p = wolf.p;
    // A step time, so more is slower: 120ms becomes 121ms after one moving frame, up to the normal
    // speedPlayer.
    p.mvspd = std::min(p.mvspd + kTiringPerFrame, field_.rules.speedPlayer);
    if (p.isHidden) burstOut();
    p.isHidden = p.isHiding = false;
    p.cntHide = 0;
}

void Hunter::burstOut() {
    // A fade still under way would go on pulling alpha down to 0.5.
    fading_.cancel();
    wolf.alpha = 1;
    field_.play(Sfx::dash);
    rustleGrass(field_, wolf);
    particleStart(field_.effects.E15, Fx::dash, wolf.screenPosition(), {1, 1500ms});
}

}  // namespace tufflo::park

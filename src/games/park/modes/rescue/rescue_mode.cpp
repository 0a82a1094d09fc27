/*
 * Runs the rescue game, in which sheep should cross to the left and wolves should not. Each frame
 * the waves tick and explosions are applied, then every creature of the flock and the pack is
 * updated by a function whose answer says whether it stays in its list. Touches arrive between
 * frames through the handlers set by listenTo(), and they knock creatures about; the score and
 * lives that follow are settled in the updates. The crew only shows what happens, apart from
 * telling which wolves the guard can reach.
 */
#include "games/park/modes/rescue/rescue_mode.h"

#include "games/park/field/collisions.h"
#include "games/park/field/movement.h"
#include "kit/kit.h"

namespace tufflo::park {
namespace {

static_assert(RescueRule::Fails == Hud::kLives, "Every life has its icon");

/// A wolf that has crossed is out of sight, so its mark is shown this far back.
constexpr Vec2 kBackIntoSight{24, 0};

bool hasCrossed(const Creature& creature) {
    return creature.cell().x < RescueRule::SaveLineL;
}

/// True only the first time that it is asked of a creature.
bool countsNow(Creature& creature) {
    // Saving, losing and knocking out share this one mark. A wolf that has paid its points for
    // being knocked out therefore costs no life if it crosses afterwards.
    return !std::exchange(creature.p.isScored, true);
}

int pointsForSaving(const Creature& sheep) {
    return sheep.p.looks(SheepLook::bomb) ? 3 : 1;
}

int pointsForKnockingOut(const Creature& wolf) {
    return wolf.p.looks(WolfLook::white) ? 3 : wolf.p.looks(WolfLook::red) ? 2 : 1;
}

}  // namespace

RescueMode::RescueMode(Field& field)
    : Mode(field), saveLineR_(RescueRule::SaveLineR(field.kit.screen.OX < 0)) {
    field.map.camera().placeAt({1, 1});
    field.map.camera().limitTo({{2, 2}, {field.width() - 1, field.height()}});
    field.map.refresh();
    field.hud.textInd1.visible = true;
    field.hud.textInd1.position = crew.aboveBell();
}

void RescueMode::update() {
    field_.hud.textInd1.setNumber(waves.curWave);
    field_.hud.showLostLives(curFail);
    // The lives are read before the creatures move, so a life lost in this frame is shown, and can
    // end the game, in the next one.
    if (curFail >= RescueRule::Fails) field_.state.requestGameOver();

    waves.tick();
    applyExplosions(field_, field_.flock, 0);
    applyExplosions(field_, field_.pack);
    field_.flock.keepIf([this](Creature& sheep) { return updateSheep(sheep); });
    field_.pack.keepIf([this](Creature& wolf) { return updateWolf(wolf); });
    field_.showScore();
}

bool RescueMode::updateSheep(Creature& sheep) {
    objUpdate(sheep.p, field_.random);
    if (sheep.p.isEaten && countsNow(sheep)) {
        loseLife(sheep.screenPosition());
        // An eaten sheep stays in the flock for now. Its mark is set, so on later frames it passes
        // this test and leaves by one of the ways below, without points.
        return true;
    }
    if (sheep.p.isRemoving) return leave(sheep);
    if (hasCrossed(sheep)) {
        if (countsNow(sheep)) {
            field_.play(Sfx::score);
            field_.state.curScore += pointsForSaving(sheep);
        }
        return leave(sheep);
    }
    walk(sheep);
    return true;
}

bool RescueMode::updateWolf(Creature& wolf) {
    objUpdate(wolf.p, field_.random);
    // The guard comes before the check of hp, so a wolf that he finishes off pays its points in
    // the same frame. A plain wolf then comes to -1 + 1 = 0.
    passGuard(wolf);
    if (wolf.p.hp <= 0 && countsNow(wolf)) field_.state.curScore += pointsForKnockingOut(wolf);

    if (wolf.p.isRemoving) return leave(wolf);
    // While it is being knocked, a wolf neither crosses, walks nor hunts.
    if (wolf.p.isHitten) return true;
    if (hasCrossed(wolf)) {
        if (countsNow(wolf)) loseLife(wolf.screenPosition() + kBackIntoSight);
        return leave(wolf);
    }
    walk(wolf);
    hunt(wolf);
    return true;
}

bool RescueMode::leave(Creature& creature) {
    objFadeRemove(field_, creature);
    // The answer drops the creature from its list, so the fade is begun once and no later update
    // touches it.
    return false;
}

void RescueMode::walk(Creature& creature) {
    const auto [column, row] = creature.cell();
    if (row < RescueRule::firstLane) {
        creature.glideTo(Cell{column, RescueRule::firstLane}, {1250ms, easing::outQuad});
    } else if (row > field_.height() - 3) {
        creature.glideTo(Cell{column, field_.height() - 4}, {750ms, easing::outQuad});
    }
    if (creature.p.cntEating == 0 && !creature.p.isHitten) objStep(field_, creature, Direction::left);
}

void RescueMode::hunt(Creature& wolf) {
    const Cell cell = wolf.cell();
    for (Creature& sheep : field_.flock) {
        if (sheep.cell() != cell) continue;
        // Right of the line, a first meeting only frightens the sheep; once it flees or has been
        // hit, or left of the line, the wolf really gets at it. There is no break, so one wolf
        // deals with all the sheep on its cell.
        if (cell.x >= saveLineR_ && !sheep.p.isFleeing && !sheep.p.isHitten) {
            startle(sheep);
        } else {
            wolfMeetsSheep(field_, wolf, sheep);
        }
    }
}

void RescueMode::startle(Creature& sheep) {
    // A bomb sheep never starts to flee, so right of the line a wolf passes over it in every frame
    // unless it has been hit.
    if (sheep.p.looks(SheepLook::bomb)) return;
    sheep.p.isFleeing = true;
    // The ratio is the red wolf's, whichever wolf gave the fright.
    sheep.p.mvspd = spawner.curSheepSpeed * RescueRule::SpeedRatioWolf(WolfLook::red);
    field_.play(Sfx::swipe);
}

void RescueMode::passGuard(Creature& wolf) {
    // A wolf still in its knock is passed over, or the guard would strike it, and take a point,
    // frame after frame.
    if (wolf.p.hp <= 0 || wolf.p.isHitten || !crew.guards(wolf.cell())) return;
    --field_.state.curScore;
    objKnock(field_, wolf, {.range = {2, 2}, .damage = 1, .time = knockTime(field_.random, 3, 6)});
    crew.strike(wolf);
}

void RescueMode::loseLife(Vec2 markAt) {
    ++curFail;
    particleBurst(field_.effects.E30, Fx::fail, markAt, 1);
    field_.play(Sfx::buzz);
}

void RescueMode::listenTo(Creature& creature) {
    creature.onTouch = [this, &creature](const Touch& touch) {
        onCreatureTouch(creature, touch);
        return true;
    };
}

void RescueMode::onCreatureTouch(Creature& creature, const Touch& touch) {
    // Lifting the finger is not a second hit, and a paused game takes none.
    if (touch.lifted() || field_.kit.settings.pausing) return;
    if (creature.p.characterType == CharacterType::wolf) {
        touchWolf(creature);
    } else {
        touchSheep(creature);
    }
}

void RescueMode::touchSheep(Creature& sheep) {
    if (sheep.p.isHitten) return;
    knockByTouch(sheep);
    particleBurst(field_.effects.E20, Fx::wool(sheep.p.pattern), sheep.screenPosition(), 12);
    if (sheep.p.epldrng) {
        crew.sendVolleyAt(sheep);
        setOffBomb(field_, sheep);
    } else {
        crew.throwMelonAt(sheep);
        field_.play(Sfx::smoke);
    }
}

void RescueMode::touchWolf(Creature& wolf) {
    // A white wolf cannot be hit again in mid-knock; the others can, as long as they have hp left.
    if (wolf.p.hp <= 0 || (wolf.p.looks(WolfLook::white) && wolf.p.isHitten)) return;
    knockByTouch(wolf);
    crew.throwMelonAt(wolf);
    field_.play(Sfx::melonhit);
}

void RescueMode::knockByTouch(Creature& creature) {
    // The rehit matters for those wolves alone, since touchSheep() turns away a sheep that is
    // already knocked.
    objKnock(field_, creature,
             {.range = {1, 1}, .damage = 1, .time = knockTime(field_.random, 3, 8), .rehit = true});
}

}  // namespace tufflo::park

/*
 * Tests whether two creatures meet and applies what follows. Collisions that hurt share one
 * mechanism: `objKnock` marks a creature as hit, takes its damage and replaces its glide with a
 * flight, and several tests read that mark so as not to hit it again. Blasts take a detour:
 * `setOffBomb` queues an explosion in the field, and `applyExplosions` must then be called
 * repeatedly to knock creatures and wear the blast out.
 */
#include "games/park/field/collisions.h"

#include "frames/park_tiles.h"

namespace tufflo::park {
namespace {

constexpr int kWoolTufts = 12;

Direction hitFacing(const GameObjectRecord& p, Random& random) {
    switch (p.characterType) {
        // Wolves drawn from the side have hit sequences for left and right only.
        case CharacterType::wolf: return random.oneIn(2) ? Direction::left : Direction::right;
        case CharacterType::playerSheep: return p.dirFacing;
        default: return random.pick(tabFacing);
    }
}

/// Past the margins of the field lie obstacles that nobody sees and the end of the map, from where there is
/// no way back. So a knock stops at them, where the map does not wrap.
Cell keptOnTheField(const Field& field, Cell cell) {
    const Wrap wrap = field.map.grid().wrap;
    const CellRange inside = field.terrain.insideMargins(field.cells());
    return {wrap.x ? cell.x : std::clamp(cell.x, inside.first.x, inside.last.x),
            wrap.y ? cell.y : std::clamp(cell.y, inside.first.y, inside.last.y)};
}

Vec2 landingOf(Field& field, const Creature& creature, const Knock& knock) {
    const Cell offset = field.randomCell({Cell{} - knock.range, knock.range});
    if (knock.ontoCell) return field.map.grid().centreOf(keptOnTheField(field, creature.cell() + offset));
    // An offset of {2, -1} with a share of {10, 20} moves the creature by {20, -20}. This branch
    // is not held inside the margins.
    const Vec2 share{field.random(ParkTile::side), field.random(ParkTile::side)};
    return creature.levelPosition() + Vec2{offset.x, offset.y} * share;
}

/// The harmless knock of a collision.
void bounce(Field& field, Creature& creature, int range, Millis time, bool rehit) {
    objKnock(field, creature, {.range = {range, range}, .time = time, .rehit = rehit, .ontoCell = true});
    // Lasts until the flight arrives, when the callback set in `objKnock` clears it.
    creature.p.colideAll = true;
}

void showImpact(Field& field, Emitter& emitter, const Creature& actor) {
    particleBurst(emitter, Fx::impact, actor.screenPosition(), field.random(3));
    field.play(Sfx::sheep);
}

bool ram(Field& field, Creature& actor, Creature& other) {
    if (actor.cell() != other.cell() || other.p.isHitten) return false;
    showImpact(field, field.effects.E11, actor);
    bounce(field, other, 3, knockTime(field.random, 2, 6), true);
    return true;
}

bool walkIntoParade(Field& field, Creature& actor, Creature& follower) {
    if (actor.cell() != follower.p.fl || follower.p.isFollowing != Following::follows) return false;
    bounce(field, actor, 1, knockTime(field.random, 3, 8), true);
    bounce(field, follower, 3, knockTime(field.random, 2, 6), true);
    field.play(Sfx::sheep);
    return true;
}

bool bounceApart(Field& field, Creature& actor, Creature& other) {
    if (actor.cell() != other.cell()) return false;
    // Must come before the bounces, which mark both as hit. A pair that stays on one cell is
    // launched anew on each call, but shows no new impact while the other is stunned.
    if (!other.p.isHitten) showImpact(field, field.effects.E20, actor);
    bounce(field, actor, 1, knockTime(field.random, 5, 10), false);
    bounce(field, other, 2, knockTime(field.random, 4, 8), false);
    return true;
}

bool eat(Field& field, Creature& eater, Creature& prey) {
    // Prey still fading in has an alpha below 1 and is spared.
    if (eater.cell() != prey.cell() || prey.alpha < 1 || prey.p.ko) return false;

    constexpr int kBiteDamage = 6;
    // Used for its stun, damage and hit pose. Its flight is cancelled by the loop below, which has
    // to come after it and draws both to the cells they stand on.
    objKnock(field, prey, {.damage = kBiteDamage, .time = 750ms});
    prey.p.isEaten = true;
    for (Creature* each : {&eater, &prey}) {
        each->cancelGlide();
        each->glideTo(each->cell(), {350ms, easing::outQuad});
    }
    eater.p.cntEating = field.rules.cdEat;
    eater.p.isMoved = true;
    objPlaySeq(eater, Pose::eat(eater.p.dirFacing));

    particleBurst(field.effects.E11, Fx::wool(prey.p.pattern), eater.screenPosition(), kWoolTufts);
    for (const SoundName sound : {Sfx::bite, Sfx::sheep, Sfx::smoke}) field.play(sound);
    return true;
}

}  // namespace

Millis knockTime(Random& random, int fewestBeats, int mostBeats) {
    return 150ms * random(fewestBeats, mostBeats);
}

void objKnock(Field& field, Creature& creature, const Knock& knock) {
    GameObjectRecord& p = creature.p;
    // Only the pose and its sound depend on `rehit`. Damage, a fresh stun count and a new flight
    // come with every knock. The test needs `isHitten` as it was, so it precedes the assignment.
    if (!p.isHitten || knock.rehit) {
        objPlaySeq(creature, Pose::hit(hitFacing(p, field.random)), Play::force);
        field.play(Sfx::smoke);
    }
    p.isHitten = true;
    p.cntHit = 0;
    p.hp -= knock.damage;
    if (p.isFollowing == Following::follows) p.isFollowing = Following::free;
    p.fl = {};
    // A sprite makes one move at a time, so the knock takes the place of the one under way, even of the
    // flight of an earlier knock.
    creature.cancelGlide();
    creature.glideTo(landingOf(field, creature, knock),
                     {knock.time, easing::outQuad, [&p] { p.colideAll = false; }});
}

bool objCollide(Field& field, Creature& actor, Creature& other, Collision collision) {
    switch (collision) {
        case Collision::colipass: return ram(field, actor, other);
        case Collision::coliflwr: return walkIntoParade(field, actor, other);
        case Collision::coliall: return bounceApart(field, actor, other);
        case Collision::colieat: return eat(field, actor, other);
    }
    return false;
}

bool objCollide(Field& field, Creature& actor, Creature& other, const Forward& forward) {
    // Without a direction the step is zero and the actor's own cell is tested. A step of {1, 0}
    // with reach 2 from {5, 3} tests {7, 3} and not the cell between.
    const Cell step = forward.direction ? mvAtlas(*forward.direction) : Cell{};
    if (actor.cell() + Cell{step.x * forward.reach, step.y * forward.reach} != other.cell()) return false;

    using enum Forward::Effect;
    const auto hit = [&](Creature& creature) {
        objKnock(field, creature, {forward.range, forward.damage, knockTime(field.random, 3, 8)});
    };
    if (forward.effect == stop) actor.p.isStopped = true;
    if (forward.effect == hitSelf || forward.effect == hitBoth) hit(actor);
    if (forward.effect == hitTarget || forward.effect == hitBoth) hit(other);
    return true;
}

void wolfMeetsSheep(Field& field, Creature& wolf, Creature& sheep) {
    if (sheep.cell() != wolf.cell()) return;
    // The bomb is tested first, so even a stunned wolf sets it off. A fleeing sheep can be bitten
    // only while it is hit, another only while it is not scored.
    if (sheep.p.epldrng) {
        setOffBomb(field, sheep);
    } else if (!wolf.p.isHitten && (sheep.p.isFleeing ? sheep.p.isHitten : !sheep.p.isScored)) {
        objCollide(field, wolf, sheep, Collision::colieat);
    }
}

void wolfMeetsSheep(Field& field, Creature& wolf) {
    for (Creature& sheep : field.flock) wolfMeetsSheep(field, wolf, sheep);
}

void objExplode(Field& field, const Explosion& explosion) {
    const Vec2 place = field.map.screenPositionOf(explosion.cell);
    particleBurst(field.effects.E30, Fx::explosion, place, 8, static_cast<float>(explosion.range.x) * 0.5f);
    particleBurst(field.effects.E20, Fx::wool(static_cast<int>(SheepLook::bomb)), place, kWoolTufts);
    field.play(Sfx::explosion);
    field.play(Sfx::smoke);
    field.explosions.push_back(explosion);
}

void setOffBomb(Field& field, Creature& bomb) {
    // `value()` throws on an empty optional, so the caller must know that `epldrng` is set, as
    // `wolfMeetsSheep` checks.
    objExplode(field, {.cell = bomb.cell(), .range = bomb.p.epldrng.value(), .dmg = 30, .counter = 20});
    bomb.p.isRemoving = true;
}

// The counter falls once per call, not per frame: a blast of 20 lasts 20 calls, or 10 frames if
// two rosters are handled in each. Creatures already hit are passed over, so a lasting blast does
// not knock them on every call.
void applyExplosions(Field& field, const Roster& roster, std::optional<int> damage) {
    for (Explosion& explosion : field.explosions) {
        const CellRange blast{explosion.cell - explosion.range, explosion.cell + explosion.range};
        for (Creature& creature : roster) {
            if (creature.p.isHitten || !blast.contains(creature.cell())) continue;
            objKnock(field, creature,
                     {.range = {2, 2},
                      .damage = damage.value_or(explosion.dmg),
                      .time = knockTime(field.random, 3, 6),
                      .ontoCell = true});
        }
        --explosion.counter;
    }
    // Done after the loop, since erasing inside it would invalidate its iterators.
    std::erase_if(field.explosions, [](const Explosion& explosion) { return explosion.counter <= 0; });
}

}  // namespace tufflo::park

/*
 * Moves creatures over the grid by testing a cell first and then starting a glide to it.
 * Player-style steps go through objMoveDir, which lets checkTileStep apply the effects of grass
 * and tells the mode through its hooks, so `hooks` must be set before they are used. Plain steps
 * go through objStep, which asks the terrain alone. Both report a refusal in `isStopped`, which
 * walkBySwipe and objTurnWhenBlocked then read.
 */
#include "games/park/field/movement.h"

#include "frames/park_tiles.h"

namespace tufflo::park {
namespace {

void eatGrass(Field& field, Creature& mover, Cell cell, int layer) {
    particleBurst(field.effects.E10, Fx::grass(1), mover.screenPosition(), 8);
    // The lambda copies the cell and the layer, because the mover may be elsewhere when the timer
    // fires. The random number counts from 1, hence the 1 taken off for the index.
    field.view.after(field.rules.grazeTime, [&field, cell, layer] {
        field.map.setTile(cell, layer, ParkTile::eatenGrass[field.random(ParkTile::eatenGrass.count) - 1]);
    });
    field.hooks->grazed(mover);
}

void enterGrass(Field& field, Creature& mover, Cell cell, int layer) {
    if (field.rules.GT_GrazeON) eatGrass(field, mover, cell, layer);
    // Must come before `isHiding` is set below, or going into hiding would make no rustle. A mover
    // that goes on from grass to grass while hiding stays quiet.
    if (!mover.p.isHiding) rustleGrass(field, mover);
    if (field.rules.GT_AmbushON) {
        mover.p.isHiding = true;
        mover.p.isMoved = false;
    }
}

std::optional<Direction> commandedBy(std::string_view cmdmv) {
    constexpr std::array<std::string_view, 4> kLetters{"u", "d", "l", "r"};
    const auto* found = std::ranges::find(kLetters, cmdmv);
    if (found == kLetters.end()) return std::nullopt;
    // The letters stand in the order of tabFacing: "l" is at index 2, which is Direction::left.
    return tabFacing[found - kLetters.begin()];
}

}  // namespace

void rustleGrass(Field& field, const Creature& mover) {
    field.play(Sfx::graze);
    particleStart(field.effects.E11, Fx::grass(field.random(ParkEffect::kGrassKinds)), mover.screenPosition(),
                  {12, 1100ms});
}

Footing checkTileStep(Field& field, Creature& mover, Cell cell) {
    // The first layer with a solid or grass tile decides, and later layers are not looked at.
    // Within a layer, solid comes before grass.
    for (const int layer : {Layer::props, Layer::scenery, Layer::overhead}) {
        const Properties& properties = field.map.propertiesAt(cell, layer);
        if (properties.has("solid"))
            return field.hooks->passesSolidCells(mover) ? Footing::free : Footing::stop;
        if (properties.has("grass")) {
            enterGrass(field, mover, cell, layer);
            return Footing::grass;
        }
    }
    return Footing::free;
}

void objMoveDir(Field& field, Creature& mover, std::optional<Direction> direction,
                const MoveOptions& options) {
    if (!direction || mover.p.isHitten) return;

    const Cell target = mover.cell() + mvAtlas(*direction);
    const Footing ahead = checkTileStep(field, mover, target);
    // Both cells are tested before either can refuse the step, so the grass ahead has already had
    // its effects when the mover's own cell stops it.
    const Footing underfoot =
        options.checksOwnCell ? checkTileStep(field, mover, mover.cell()) : Footing::free;
    if (ahead == Footing::stop || underfoot == Footing::stop) {
        mover.p.isMoved = false;
        mover.p.isStopped = true;
        if (options.animates) objPlaySeq(mover, Pose::walk(*direction), Play::setframe);
        return;
    }

    mover.p.dirFacing = *direction;
    if (ahead != Footing::grass) {
        mover.p.isMoved = true;
        if (options.animates) objPlaySeq(mover, Pose::walk(*direction), Play::resume);
        // Called for every step onto ground without grass, not only for the first one out of it,
        // so a mode has to allow for repeats.
        field.hooks->leftTheGrass(mover);
    } else if (field.rules.GT_GrazeON) {
        objPlaySeq(mover, Pose::eat(*direction), Play::resume);
    }
    // After the game's end the mover still turns and changes its pose, but it no longer glides.
    if (field.state.isOver()) return;

    if (field.isPlayer(mover)) field.play(Sfx::step);
    mover.cancelGlide();
    // Going right from (3, 5), the tested target is (4, 5); an `extra` of (1, 0) makes the landing
    // (5, 5).
    mover.glideTo(target + options.extra, {mover.p.mvspd});
    field.hooks->stepped(mover, *direction);
}

bool swipedFree(const Field& field, const Creature& player) {
    // Compared as directions: for a player stopped while facing right, `rslw` and `rfst` also mean
    // right and do not free it.
    return player.p.isStopped && field.state.nswp && directionOf(field.state.dswp) != player.p.dirFacing;
}

void walkBySwipe(Field& field, Creature& player) {
    const bool mayWalk = (!player.p.isHitten && !player.p.isStopped) || swipedFree(field, player);
    if (player.isMoving()) return;
    if (mayWalk) {
        objMoveDir(field, player, directionOf(field.state.dswp));
        // Cleared only when a step is tried, so a swipe that ends during a glide still counts when
        // the glide is over.
        field.state.nswp = false;
    } else if (player.p.isStopped) {
        objPlaySeq(player, Pose::walk(player.p.dirFacing), Play::setframe);
    }
}

void objStep(const Field& field, Creature& mover, Direction direction) {
    // Set even if the step is refused, since objTurnWhenBlocked picks its side ways from this
    // facing.
    mover.p.dirFacing = direction;
    const Cell target = mover.cell() + mvAtlas(direction);
    if (field.terrain.checkTileBlock(target)) {
        mover.p.isStopped = true;
        return;
    }
    objPlaySeq(mover, Pose::walk(direction));
    mover.glideTo(target, {mover.p.mvspd});
}

void objTurnWhenBlocked(Field& field, Creature& mover) {
    if (!std::exchange(mover.p.isStopped, false)) return;

    const Direction one = isVertical(mover.p.dirFacing) ? Direction::left : Direction::up;
    const Direction other = reverseOf(one);
    const auto blocked = [&](Direction way) {
        return field.terrain.checkTileBlock(mover.cell() + mvAtlas(way));
    };
    // After a stop facing right, `one` is up and `other` is down. If both are free, chance
    // decides; if both are blocked, the result is down, and the next step is refused again.
    mover.p.dirFacing = !blocked(one) && (blocked(other) || field.random.oneIn(2)) ? one : other;
}

void followCmdTile(Field& field, Creature& mover, double chance) {
    GameObjectRecord& p = mover.p;
    if (p.cntCmd < p.cdCmd) ++p.cntCmd;
    const Properties& tile = field.map.propertiesAt(mover.cell(), Layer::commands);
    if (tile.empty() || p.cntCmd < p.cdCmd) return;

    // The wait starts over even when the tile's direction is then turned down, so a mover that
    // stays on a tile does not draw its chance on every frame.
    p.cntCmd = 0;
    const std::optional<Direction> way = commandedBy(tile["cmdmv"]);
    if (way && field.random() < chance && *way != reverseOf(p.dirFacing)) p.dirFacing = *way;
}

void objWander(Field& field, Creature& mover, std::optional<Direction> direction) {
    GameObjectRecord& p = mover.p;
    // With `moveStep` 2, `cntMove` 0 and `cdMove` 60, it steps on frame 1, waits for 60 frames,
    // steps on frame 62 and falls asleep on frame 63. The -1 then keeps the sleep sequence from
    // being started again.
    if (p.moveStep > 0 && p.cntMove > 0) {
        --p.cntMove;
    } else if (p.moveStep > 0) {
        --p.moveStep;
        p.cntMove = p.cdMove;
        objMoveDir(field, mover, direction ? *direction : field.random.pick(tabFacing));
    } else if (p.moveStep == 0) {
        p.moveStep = -1;
        objPlaySeq(mover, Pose::sleep(Direction::down));
    }
}

void kickUpDust(Field& field, const Creature& mover, Emitter& emitter, Emission emission) {
    constexpr Vec2 kHeels{-16, 12};
    field.play(Sfx::smoke);
    emitter.direction = -75;
    particleStart(emitter, Fx::smoke, mover.screenPosition() + kHeels, emission);
}

void objSlide(Field& field, Creature& mover, Emitter* emitter, Vec2 offset, Millis time) {
    objPlaySeq(mover, Pose::fall(mover.p.dirFacing), Play::setframe);
    mover.cancelGlide();
    // Measured from where the mover is now, even between two cells, so a zero offset holds it on
    // the spot.
    mover.glideTo(mover.levelPosition() + offset, {time, easing::outQuad});
    if (emitter) {
        kickUpDust(field, mover, *emitter, {25, 1200ms});
    } else {
        field.play(Sfx::smoke);
    }
}

}  // namespace tufflo::park

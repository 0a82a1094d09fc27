/*
 * Sets out the first sheep, the watching monkeys and the clouds, then runs the chase frame by
 * frame. Each update handles the hunter, its meetings with sheep and the explosions before it goes
 * through the flock, where a sheep is scored, faded out or sent roaming. The score feeds back into
 * the game: it selects the ChaseLevel that sets how far sheep see and how often they obey command
 * tiles.
 */
#include "games/park/modes/chase/chase_mode.h"

#include <fmt/format.h>

#include "games/park/field/clouds.h"
#include "games/park/field/collisions.h"
#include "games/park/field/movement.h"
#include "games/park/field/scoring.h"
#include "games/park/field/spawning.h"

namespace tufflo::park {
namespace {

constexpr int kClouds = 4;

Direction anyWayBut(Direction shunned, Random& random) {
    // The last entry stands in for the shunned one, so a single draw is enough. If the second is
    // shunned, draws 1, 2 and 3 give the first, last and third, all equally likely.
    const Direction drawn = tabFacing[random(3) - 1];
    return drawn == shunned ? tabFacing.back() : drawn;
}

}  // namespace

ChaseMode::ChaseMode(Field& field) : Mode(field) {
    for (int made = 0; made < ChaseRule::startSheep; ++made) {
        Creature& sheep = spawnObj(field, Kind::sheep, field.randomCell(field.cells()), field.chr_main());
        sheep.p.mvspd = ChaseRule::plain.speedBase;
    }
    for (int guest = 1; guest <= kGuestMonkeys; ++guest) {
        // Marker only views its value. The string lives to the end of this statement, long enough
        // for the search, but a Marker kept in a variable would outlast it.
        const auto posts = field.terrain.requireTiles({Layer::markers, "guard", std::to_string(guest)});
        spawnObj(field, Kind::zrbGuest, field.random.pick(posts), guest);
    }
    field.terrain.scatterDecor(0.1, field.cells());
    spawnClouds(field, kClouds, CloudMotion::drifting);

    Camera& camera = field.map.camera();
    camera.follow(hunter_.wolf);
    const auto pullBack = [&camera] { camera.zoomTo(0.8f, {1000ms, easing::outQuad}); };
    camera.zoomTo(2, {.time = 100ms, .onArrival = pullBack});
}

void ChaseMode::update() {
    hunter_.update();
    driftClouds(field_);

    wolfMeetsSheep(field_, hunter_.wolf);
    applyExplosions(field_, field_.players);
    applyExplosions(field_, field_.flock, 0);
    if (hunter_.wolf.p.isHitten) {
        crash_.crashShake();
        // Runs on every frame in which the wolf is hit; after the first the bonus is 0, and the
        // call merely keeps the row at zero.
        payBonus(field_);
    }

    for (SheepSupply& supply : supplies_) supply.tick();
    field_.flock.keepIf([this](Creature& sheep) { return updateSheep(sheep); });
    field_.showScore();
}

bool ChaseMode::updateSheep(Creature& sheep) {
    objUpdate(sheep.p, field_.random);
    // The exchange marks the sheep as scored, so a catch counts once. A sheep that is also due for
    // removal is scored now and fades on the next frame.
    if (sheep.p.isEaten && !std::exchange(sheep.p.isScored, true)) {
        scoreCatch(sheep);
    } else if (sheep.p.isRemoving) {
        objFadeRemove(field_, sheep);
        return false;
    } else {
        roam(sheep);
    }
    return true;
}

void ChaseMode::scoreCatch(const Creature& sheep) {
    if (sheep.p.looks(SheepLook::yellow)) {
        field_.hud.popUp(fmt::format("+{}", ChaseRule::SheepEliteScore));
        field_.state.curScore += ChaseRule::SheepEliteScore;
        field_.play(Sfx::gem, 1);
        // Steps one at a time, so that each can pass a threshold. In an empty row the third step
        // already earns a bonus point, making the sheep worth 8 once that is paid.
        for (int step = 0; step < ChaseRule::SheepEliteCombo; ++step) stepCombo(field_);
    } else {
        ++field_.state.curScore;
        field_.play(Sfx::score);
        stepCombo(field_);
    }
}

void ChaseMode::roam(Creature& sheep) {
    // A score of 13 gives 13 / 6 + 1 = level 3; from 114 points on it stays at level 20.
    const ChaseLevel& level = ChaseRule::rowAt(field_.state.curScore);
    followCmdTile(field_, sheep, level.commandChance);
    if (seesWolf(sheep, level)) sheep.p.dirFacing = anyWayBut(sheep.p.dirFacing, field_.random);
    // Comes after the turn away from the wolf, since that may have picked a blocked way.
    objTurnWhenBlocked(field_, sheep);
    if (sheep.p.cntEating == 0 && !sheep.p.isHitten) objStep(field_, sheep, sheep.p.dirFacing);
}

bool ChaseMode::seesWolf(const Creature& sheep, const ChaseLevel& level) const {
    if (sheep.p.looks(SheepLook::bomb) || hunter_.wolf.p.isHidden) return false;
    const Cell facing = mvAtlas(sheep.p.dirFacing);
    const Cell toWolf = field_.map.grid().offset(sheep.cell(), hunter_.wolf.cell());
    // Splits the offset into a part along the sheep's facing and a part across it. Facing (1, 0)
    // with the wolf at (2, -1) gives ahead 2 and aside 1: seen at level 6, but not at level 5,
    // where sight is 1. A wolf level with the sheep or behind it goes unseen.
    const int ahead = toWolf.x * facing.x + toWolf.y * facing.y;
    const int aside = toWolf.x * facing.y - toWolf.y * facing.x;
    return ahead > 0 && ahead <= level.sight && std::abs(aside) <= level.halfWidth;
}

}  // namespace tufflo::park

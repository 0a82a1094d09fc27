/*
 * Runs the endless walk that gathers a line of sheep. update() moves the player or, once it is
 * knocked, plays the crash and breaks the parade up; then it gathers and checks collisions. The
 * parade itself moves from the hook stepped(), which passes the player's cell and direction to
 * Parade, so followers advance by the player's steps and not by frames.
 */
#include "games/park/modes/parade/parade_mode.h"

#include "games/park/field/collisions.h"
#include "games/park/field/movement.h"
#include "games/park/field/spawning.h"
#include "kit/kit.h"
#include "kit/lists.h"

namespace tufflo::park {
namespace {

constexpr int kStartSheep = 3;
constexpr float kLeaderWidth = 48;

}  // namespace

ParadeMode::ParadeMode(Field& field) : Mode(field) {
    Creature& player =
        spawnObj(field, Kind::player, anywhereInside(), field.chr_main(), {.levelWidth = kLeaderWidth});
    castAsPlayer(player);
    field.map.camera().follow(player);

    for (int made = 0; made < kStartSheep; ++made) spawnStray();
    field.terrain.scatterDecor(0.075, field.cells().shrunk({1, 1}));

    int guest = 0;
    for (const int column : randomTable(field.random, kGuestMonkeys, field.width())) {
        spawnObj(field, Kind::zrbGuest, {column, field.height()}, ++guest);
    }
}

Cell ParadeMode::anywhereInside() {
    return field_.randomCell(field_.cells().shrunk({1, 1}));
}

Creature& ParadeMode::spawnStray() {
    const Look look = field_.kit.switches.isPaid() ? kAnyFreeSheep : SheepLook::white;
    return spawnObj(field_, Kind::sheep, anywhereInside(), look);
}

void ParadeMode::cueStart() {
    Mode::cueStart();
    particleStart(field_.effects.E15, Fx::aim, field_.playerScreenPos(), {1, 1100ms});
}

void ParadeMode::update() {
    Creature& player = *field_.player();
    if (player.p.isHitten) {
        crash_.crashShake();
        parade_.breakUp();
    } else {
        walkBySwipe(field_, player);
    }
    // A player that has been stopped, as by the fence, is knocked. The flag isHitten is read
    // afresh below, since this may have changed it after the branch above.
    if (player.p.isStopped) objKnock(field_, player);
    if (!player.p.isHitten) gather(player);
    collide(player);
    field_.showScore();
}

void ParadeMode::gather(const Creature& player) {
    for (Creature& sheep : field_.strays) {
        // Sheep that already follow can still be among the strays; without the second test they
        // would be counted again whenever the player shared their cell.
        if (sheep.cell() != player.cell() || sheep.p.isFollowing != Following::free) continue;
        parade_.join(sheep);
        ++field_.state.curScore;
        field_.play(Sfx::score);
        particleBurst(field_.effects.E10, Fx::aim, spawnStray().screenPosition(), 1);
        // One sheep a frame at most. Leaving here also means that the loop does not go on over the
        // strays after spawnStray() has made a new one.
        return;
    }
}

void ParadeMode::collide(Creature& player) {
    for (Creature& follower : field_.followers) {
        // Once the player itself collides with everything, as when it is flying, the followers are
        // checked under the wider rule.
        objCollide(field_, player, follower, player.p.colideAll ? Collision::coliall : Collision::coliflwr);
    }
    for (Creature& flying : field_.strays) {
        // Only sheep with colideAll set are tried against the others, which spares comparing every
        // pair. join() clears that flag, so a sheep is not a flying one when it enters the parade.
        if (!flying.p.colideAll) continue;
        for (Creature& other : field_.strays) {
            if (&other != &flying) objCollide(field_, flying, other, Collision::coliall);
        }
    }
}

}  // namespace tufflo::park

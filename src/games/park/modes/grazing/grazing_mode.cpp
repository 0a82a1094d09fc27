/*
 * Runs the timed grazing game. The constructor builds the pasture out of map areas and fills it
 * with monkeys, sheep and clouds, and cueStart() hands over to the camera work. From then on
 * update() steers the player, lets the companions wander and bump into it, and ends with score and
 * clock. Points come in by another way, through the hooks grazed() and leftTheGrass(), which keep
 * the combo.
 */
#include "games/park/modes/grazing/grazing_mode.h"

#include "games/park/field/camera_work.h"
#include "games/park/field/clouds.h"
#include "games/park/field/collisions.h"
#include "games/park/field/movement.h"
#include "games/park/field/scoring.h"
#include "games/park/field/spawning.h"
#include "kit/kit.h"
#include "kit/lists.h"

namespace tufflo::park {
namespace {

constexpr int kSeconds = 90;
constexpr int kCompanions = 6;
constexpr int kClouds = 4;
constexpr int kPlayerStunFrames = 100;

constexpr int kFreeAreas = 4;
constexpr int kPaidAreas = 9;
/// The top left cells of the pasture's four areas, from the map's margins. The logo is in the last.
constexpr auto kQuarters = std::to_array<Cell>({{2, 2}, {18, 2}, {2, 12}, {18, 12}});

constexpr Marker kNoMonkey{Layer::markers, "none", "npc"};

}  // namespace

GrazingMode::GrazingMode(Field& field) : Mode(field) {
    layPasture();
    inviteMonkeys();
    spawnSheep();
    spawnClouds(field, kClouds, CloudMotion::gliding);

    field.state.curTime = kSeconds;
    // update() does not run before the game has started, so the clock needs its first number here.
    field.hud.textTime.setNumber(kSeconds);

    field.state.cameraMoving = true;
    field.map.camera().placeAt({0, 0});
    field.map.camera().limitTo(field.terrain.insideMargins(field.cells()));
}

void GrazingMode::layPasture() {
    Terrain& terrain = field_.terrain;
    const auto lay = [&](std::string_view area, Cell quarter, bool overwrite) {
        terrain.appendArea("TMch", area, {.to = quarter + terrain.margins(), .overwrite = overwrite});
    };
    // The logo goes down first and overwrites what is there. The area laid later in the same
    // quarter does not overwrite, so it fills in around the logo; with the order turned round, the
    // logo would cut into the area.
    lay("Logo", kQuarters.back(), true);

    const int choice = field_.kit.switches.isPaid() ? kPaidAreas : kFreeAreas;
    const std::vector<int> areas = randomTable(field_.random, kQuarters.size(), choice);
    for (std::size_t index = 0; index < kQuarters.size(); ++index) {
        lay(std::to_string(areas[index]), kQuarters[index], kQuarters[index] != kQuarters.back());
    }
    terrain.scatterDecor(0.075, field_.cells().shrunk({1, 1}));
}

void GrazingMode::inviteMonkeys() {
    const int lastRow = field_.height() - 2;
    int guest = 0;
    for (const int column : randomTable(field_.random, kGuestMonkeys, 4, field_.width() - 3)) {
        Cell cell{column, field_.random(3, lastRow)};
        // A cell marked against monkeys is swapped for the last row of the same column, which is
        // not checked again.
        if (field_.terrain.isMarked(cell, kNoMonkey)) cell.y = lastRow;
        spawnObj(field_, Kind::zrbGuest, cell, ++guest);
    }
}

void GrazingMode::spawnSheep() {
    const auto spawn = [this](SheepLook look) -> Creature& {
        return spawnObj(field_, Kind::player, field_.randomCell(field_.cells().shrunk({3, 3})), look);
    };
    // The player has to be spawned before the companions: update() takes the entries of players
    // from index 1 on for companions.
    Creature& player = spawn(field_.chr_main());
    castAsPlayer(player);
    player.p.cdHit = kPlayerStunFrames;

    for (int made = 0; made < kCompanions; ++made) {
        Creature& companion = spawn(SheepLook::yellow);
        // The roll runs from 1 to 12, so the companions' values lie between 36 and 80 in steps of
        // 4.
        companion.p.moveStep = 32 + 4 * field_.random(12);
        objPlaySeq(companion, Pose::sleep(field_.random.pick(tabFacing)), Play::setframe);
    }
}

void GrazingMode::cueStart() {
    // Either branch replaces the start sign of the base class, which is not called here.
    if (field_.kit.switches.isOn(DEBUG_CameraTourOFF)) {
        endCameraTour(field_, *field_.player());
    } else {
        cameraTour(field_, *field_.player());
    }
}

void GrazingMode::update() {
    Creature& player = *field_.player();
    steer(player);
    // This takes in the player too, while the loop below leaves it out, or it would wander by
    // itself and collide with itself.
    for (Creature& sheep : field_.players) recover(sheep);
    for (int index = 1; index < field_.players.size(); ++index) {
        Creature& companion = field_.players[index];
        objWander(field_, companion);
        objCollide(field_, player, companion, Collision::coliall);
    }

    field_.showScore();
    tickClock(field_);
    endIfTimeIsUp(field_);
}

void GrazingMode::steer(Creature& player) {
    const std::optional<Direction> way = directionOf(field_.state.dswp);
    if (!way) return;
    // The new direction is taken even in the middle of a step or a knock; the walk itself waits
    // until the sheep is free again.
    player.p.dirFacing = *way;
    if (player.isMoving() || player.p.isHitten) return;

    // Before the step, or a swipe made while standing beside a monkey would lead right through it.
    for (Creature& monkey : field_.monkeys) objCollide(field_, player, monkey, Forward{way});
    walkBySwipe(field_, player);
}

void GrazingMode::recover(Creature& sheep) {
    if (sheep.p.isHitten) {
        // While a sheep is knocked, isStopped is left as it is, so a stop from that time is dealt
        // with once the knock is over. The exchange clears the flag, so one stop pauses the sheep
        // once.
        objUpdate(sheep.p, field_.random);
    } else if (std::exchange(sheep.p.isStopped, false)) {
        sheep.pause();
    }
}

void GrazingMode::grazed(Creature& mover) {
    // Companions can graze as well, but their mouthfuls bring neither points nor combo.
    if (!field_.isPlayer(mover)) return;
    field_.play(Sfx::score);
    ++field_.state.curScore;
    stepCombo(field_);
}

void GrazingMode::leftTheGrass(Creature& mover) {
    if (field_.isPlayer(mover)) closeCombo(field_);
}

}  // namespace tufflo::park

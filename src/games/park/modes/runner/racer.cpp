/*
 * Holds what the racers of the lap race share, and the driving of the rivals. A Racer wraps a
 * sheep with its rider, counts laps and rams others; a Rival adds a cycle of speeding up and
 * slowing down, dodging, and a report of who passed whom. Rival::update prepares direction and
 * speed, while Rival::move takes the actual step or, past the goal, the final slide. Speeds are
 * step times, so subtracting from mvspd makes a sheep faster.
 */
#include "games/park/modes/runner/racer.h"

#include "games/park/field/collisions.h"
#include "games/park/field/movement.h"
#include "games/park/modes/runner/track.h"
#include "kit/kit.h"

namespace tufflo::park {
namespace {

using NPC = SprintRule::SpeedNPC;

constexpr Marker kLapStart{Layer::commands, "cmdmv", "r"};
constexpr Cell kAhead = mvAtlas(Direction::right);

/// The free edition's player is white, so its rivals are not.
Look rivalLook(Field& field) {
    return field.random(field.kit.switches.isPaid() ? 1 : 2, 4);
}

/// The first rider is the player's.
int rivalRider(Field& field) {
    return field.random(2, field.kit.switches.isPaid() ? 4 : 3);
}

/// Measured the short way round, so that the seam of the track makes no difference.
int columnsAhead(const Grid& grid, const Creature& one, const Creature& other) {
    const int half = grid.columns / 2;
    // Adding the columns keeps the remainder from going negative. With 100 columns, a sheep at 2
    // against one at 98 gives (2 - 98 + 150) % 100 - 50 = 4 ahead.
    return (one.cell().x - other.cell().x + grid.columns + half) % grid.columns - half;
}

}  // namespace

Racer::Racer(Field& field, Creature& sheep, int rider, int cdHit) : sheep(sheep), field_(field) {
    sheep.p.isScored = true;
    sheep.p.cdHit = cdHit;
    sheep.p.dirFacing = Direction::right;
    objPlaySeq(sheep, Pose::walk(Direction::right), Play::setframe);
    equip(field, sheep, Kind::bunnyrider, rider);
}

bool Racer::countLaps() {
    const Terrain& terrain = field_.terrain;
    const bool crossed = terrain.checkScored(sheep.cell(), sheep.p.isScored, false, kFinishLine);
    // Works on the same isScored flag as the finish line, with the opposite value.
    terrain.checkScored(sheep.cell(), sheep.p.isScored, true, kLapStart);
    // The lap is added only on a crossing, as && stops short otherwise. Once the laps are done,
    // loop returns to 1 and reachGoal stays set.
    if (crossed && ++loop > SprintRule::GoalLoops) {
        loop = 1;
        reachGoal = true;
    }
    return crossed;
}

void Racer::carryRider(const Attach& how) {
    // In a slide the rider has a glide of its own, unless its sheep is knocked from under it.
    if (!slided || sheep.p.isHitten) objAttach(sheep, *sheep.p.attachment, how);
}

void Racer::returnTo(Boundary rows) {
    const auto [column, row] = sheep.cell();
    const int nearest = std::clamp(row, rows.top, rows.bot);
    // The way back leads one column forward, so the sheep keeps moving while it changes rows. With
    // rows 4 to 9, a sheep in row 2 heads for row 4.
    if (nearest != row) sheep.glideTo(Cell{column + 1, nearest}, {sheep.p.mvspd});
}

void Racer::ram(Racer& other) {
    // Too slow a sheep is not tested for a collision at all. A hit costs the rammer speed.
    if (sheep.p.mvspd < SprintRule::Speed.KnockOut &&
        objCollide(field_, sheep, other.sheep, Collision::colipass)) {
        sheep.p.mvspd += SprintRule::RamCost;
    }
}

float Racer::momentum() const {
    // Whole steps of 50ms gained over the base: 120ms faster gives 2, and 10ms slower gives -1.
    return static_cast<float>(std::floor((SprintRule::Base - sheep.p.mvspd) / 50ms));
}

void Racer::halt(std::optional<float> slide) {
    // From here on carryRider leaves the rider to its own glide.
    slided = true;
    coast(field_, sheep, slide);
}

Rival::Rival(Field& field, Cell start, int levelSpeed)
    : Racer{field, spawnObj(field, Kind::sheep, start, rivalLook(field)), rivalRider(field),
            SprintRule::cdHitRival},
      levelSpeed_(levelSpeed),
      cntSpeedChange_(NPC::CDChangeBase + NPC::CDChangeScale * field.random(NPC::CDChangeRandomSpeedUp)) {}

// cycleSpeed goes before dodge and returnTo, because both glide at the step time it sets.
void Rival::update() {
    followCmdTile(field_, sheep, 1);
    objUpdate(sheep.p, field_.random);
    carryRider({.pausesWithCarrier = false, .mirrorsCarrier = true});
    cycleSpeed();
    dodge();
    returnTo({kLanes.top - 1, kLanes.bot + 1});
    countLaps();
}

void Rival::cycleSpeed() {
    if (cntSpeedChange_ <= 0) return changePhase();

    Millis& mvspd = sheep.p.mvspd;
    const Millis skill = 1ms * levelSpeed_;
    // Counts down on every frame but alters the speed only on multiples of ChangeFrame.
    const bool changes = --cntSpeedChange_ % NPC::ChangeFrame == 0;
    if (accelrating_) {
        if (changes) mvspd += NPC::SpeedUp - skill;
        // Past the limit the speed jumps to a fixed value. At level 4 the test lies 12ms under the
        // player's Max, and the value 20ms under the rivals' own.
        if (mvspd < SprintRule::Speed.Max - 3 * skill) mvspd = NPC::Max - 5 * skill;
    } else {
        if (changes) mvspd += NPC::SlowDown + skill;
        if (mvspd > SprintRule::Speed.Min - 3 * skill) mvspd = NPC::Min - 5 * skill;
    }
}

void Rival::changePhase() {
    accelrating_ = !accelrating_;
    // A higher level means longer fast phases and shorter slow ones: level 2 adds 6 beats to the
    // first and takes 2 from the second.
    const int beats = accelrating_ ? field_.random(NPC::CDChangeRandomSpeedUp) + 3 * levelSpeed_
                                   : field_.random(NPC::CDChangeRandomSlowDown) - levelSpeed_;
    cntSpeedChange_ = NPC::CDChangeBase + NPC::CDChangeScale * beats;
}

void Rival::dodge() {
    if (!field_.terrain.isSolid(sheep.cell() + kAhead, Layer::props)) {
        sheep.p.dirFacing = Direction::right;
        return;
    }
    const Direction side = field_.random.oneIn(2) ? Direction::up : Direction::down;
    const Cell way = sheep.cell() + kAhead + mvAtlas(side);
    // Any prop in the diagonal cell, solid or not, rules it out. Nothing is remembered, so the
    // next update draws a side afresh.
    if (!field_.map.propertiesAt(way, Layer::props).empty()) return;
    // Each dodge costs a little speed.
    sheep.p.mvspd += 5ms;
    sheep.glideTo(way, {sheep.p.mvspd});
}

// Answers 1 when this rival overtakes the player, -1 when it falls behind, and 0 otherwise. A pass
// is armed when both are in the same column and dropped when they are more than 3 apart.
int Rival::checkPassing(const Racer& player) {
    constexpr int kOutOfReach = 3;
    if (reachGoal) return 0;

    const int lead = columnsAhead(field_.map.grid(), sheep, player.sheep);
    if (lead == 0) chkpass_ = true;
    if (std::abs(lead) > kOutOfReach) chkpass_ = false;

    // beenpassed holds the last outcome, so the same one cannot be reported twice running. The
    // laps are compared because columns alone do not tell a sheep that is a whole lap away.
    const bool overtakes = lead > 0 && beenpassed && loop >= player.loop;
    const bool fallsBehind = lead < 0 && !beenpassed && loop <= player.loop;
    if (!chkpass_ || !(overtakes || fallsBehind)) return 0;
    chkpass_ = false;
    beenpassed = fallsBehind;
    return overtakes ? 1 : -1;
}

void Rival::move(bool raceIsOn) {
    // Tested before raceIsOn, so that a finisher still slides out when the race is off.
    if (reachGoal) {
        if (slided) return;
        // By chance a little further, so that the finishers do not end in one heap.
        halt(momentum() + static_cast<float>(5 * field_.random(24)) / field_.map.grid().tileSize.x);
        // Reset after the slide is worked out, since momentum reads the speed at the finish.
        sheep.p.mvspd = SprintRule::Base;
    } else if (raceIsOn && !sheep.p.isHitten) {
        objStep(field_, sheep, sheep.p.dirFacing);
    }
}

}  // namespace tufflo::park

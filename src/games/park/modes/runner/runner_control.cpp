/*
 * Turns the latest swipe into a new step time and one step along the track. A step takes in a
 * swipe once, lets it change `mvspd` or the lane, eases `mvspd` back toward `Current`, then moves
 * and poses the runner. The swipe in `field.state.dswp` outlives the step, so a dash or brake can
 * hold its pose while the speed recovers. Callers ask `awaitsStep` before each `runnerStep`, and
 * `coast` ends the run.
 */
#include "games/park/modes/runner/runner_control.h"

#include "games/park/field/movement.h"

namespace tufflo::park {
namespace {

/// A charged dash and a hard brake are worth so many plain ones.
constexpr int kDashesInACharge = 5;
constexpr int kBrakesInAHardBrake = 3;

bool changesLane(Swipe swipe) {
    return swipe == Swipe::up || swipe == Swipe::down;
}

Swipe runFast(Field& field, const Creature& runner) {
    field.effects.E15.direction = 0;
    particleStart(field.effects.E15, Fx::dash, runner.screenPosition(), {1, 1500ms});
    field.play(Sfx::dash);
    return Swipe::rfst;
}

// A charged brake counts from `Current`, not from `mvspd`, so repeating it does not add up. With
// the sprint's table a brake takes 140 ms to 240, but at 150 or slower it only runs on.
Swipe brake(Creature& runner, Gait gait, const SpeedTable& speed) {
    if (gait == Gait::accelerate && runner.p.mvspd < speed.Min) {
        runner.p.mvspd += speed.DashMinus;
    } else if (gait == Gait::charge) {
        runner.p.mvspd = speed.Current + kBrakesInAHardBrake * speed.DashMinus;
    } else {
        return Swipe::right;
    }
    return Swipe::rslw;
}

Swipe dash(Field& field, Creature& runner, Gait gait, SpeedTable& speed) {
    if (gait == Gait::accelerate && runner.p.mvspd > speed.Max) {
        runner.p.mvspd += speed.DashAdd;
        // The limit is strict: in the sprint 150 ms becomes 120, which only kicks up dust, while
        // 140 becomes 110 and shows the fast run.
        if (runner.p.mvspd < speed.KnockOut) return runFast(field, runner);
        field.play(Sfx::accelerate);
        kickUpDust(field, runner, field.effects.E15, {8, 600ms});
    } else if (gait == Gait::charge && speed.isCharged()) {
        speed.Charges = 0;
        runner.p.mvspd = speed.Current + kDashesInACharge * speed.DashAdd;
        return runFast(field, runner);
    }
    return Swipe::right;
}

/// Answers what the runner does about the swipe.
Swipe obey(Field& field, Creature& runner, Gait gait, Boundary band, SpeedTable& speed) {
    switch (const Swipe swipe = field.state.dswp) {
        case Swipe::up: return runner.cell().y > band.top ? swipe : Swipe::right;
        case Swipe::down: return runner.cell().y < band.bot ? swipe : Swipe::right;
        case Swipe::left: return brake(runner, gait, speed);
        case Swipe::right: return dash(field, runner, gait, speed);
        default: return swipe;
    }
}

void easeSpeed(Millis& mvspd, Swipe& dswp, const SpeedTable& speed) {
    // The test is for equality, so the changes in the table must let `mvspd` land exactly on
    // `Current`, or the dash or brake pose is not dropped here. In the sprint 270 ms goes 280,
    // 290, 300.
    if (mvspd != speed.Current) {
        mvspd += mvspd > speed.Current ? speed.SpeedUp : speed.SlowDown;
    } else if (!changesLane(dswp)) {
        dswp = Swipe::right;
    }
}

Pose poseOf(Swipe swipe) {
    if (swipe == Swipe::rslw) return Pose::slowRun();
    return swipe == Swipe::rfst ? Pose::fastRun() : Pose::walk(Direction::right);
}

}  // namespace

bool awaitsStep(const Field& field, const Creature& runner) {
    return !runner.isMoving() && (!runner.p.isHitten || swipedFree(field, runner));
}

void runnerStep(Field& field, Creature& runner, Gait gait, Boundary band, SpeedTable& speed) {
    GameObjectRecord& p = runner.p;
    Swipe& dswp = field.state.dswp;
    if (gait == Gait::accelerate && dswp == Swipe::rfst && p.mvspd > speed.KnockOut) dswp = Swipe::right;
    // The stun is tested first, so a swipe made during it is not used up here.
    if (!p.isHitten && std::exchange(field.state.nswp, false)) dswp = obey(field, runner, gait, band, speed);

    // Larger is slower, so this keeps `Current` from being faster than `Max`: 70 ms against a
    // `Max` of 80 becomes 80.
    speed.Current = std::max(speed.Current, speed.Max);
    if (gait == Gait::run) {
        p.mvspd = speed.Current;
    } else {
        easeSpeed(p.mvspd, dswp, speed);
    }

    const bool diagonal = changesLane(dswp);
    objMoveDir(field, runner, directionOf(dswp),
               {.checksOwnCell = field.rules.GT_CheckCenterON, .animates = false, .extra = {diagonal, 0}});
    // One swipe changes one lane: without this the next step would be diagonal too.
    if (diagonal) dswp = Swipe::right;
    if (p.cntEating == 0 && dswp != Swipe::none) objPlaySeq(runner, poseOf(dswp));
}

void coast(Field& field, Creature& runner, std::optional<float> cells) {
    constexpr Vec2 kSlip{-8, 0};
    // The runner must have an attachment, even when it halts on the spot.
    Creature& load = *runner.p.attachment;
    if (!cells) {
        objPlaySeq(runner, Pose::fall(runner.p.dirFacing), Play::setframe);
        objAttach(runner, load);
        return;
    }
    const Vec2 way{*cells * field.map.grid().tileSize.x, 0};
    objSlide(field, runner, field.isPlayer(runner) ? &field.effects.E15 : nullptr, way);
    objSlide(field, load, nullptr, way + kSlip);
}

}  // namespace tufflo::park

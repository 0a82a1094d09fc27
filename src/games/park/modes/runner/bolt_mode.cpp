/*
 * Runs the dash against the clock, from the first column of track to the finish. Each frame moves
 * the runner, then the wolves, then looks for the finish line, and only after that streams new
 * track and ticks the clock. Grazing grass fills speed.Charges, which the pie over the player
 * shows and a step can spend. The step time in runner.p.mvspd ties the rest together: it decides
 * whether obstacles stop the runner and how far it slides at the goal.
 */
#include "games/park/modes/runner/bolt_mode.h"

#include "games/park/field/collisions.h"
#include "games/park/field/scoring.h"
#include "kit/button_effects.h"
#include "kit/kit.h"
#include "kit/pie_chart.h"
#include "kit/sheet_button.h"

namespace tufflo::park {
namespace {

struct BoltRule {
    static constexpr int Time = 75;
    static constexpr int GoalSection = 57;  ///< the first of the goal's sections
    static constexpr int GoalSections = 3;
    static constexpr Millis Fly = 100ms;  ///< at this speed the runner passes over obstacles

    struct Score {
        static constexpr int Time = 25;  ///< for each second left at the finish
        static constexpr int Grass = 2;
    };

    /// The chances in a new column of track.
    struct Ratio {
        static constexpr double Grass = 0.2;  ///< that grass goes
        static constexpr double Prop = 0.75;  ///< that a prop which may go, goes
        static constexpr double Wolf = 0.3;   ///< that a wolf waits where one may
        // Added for each section after the first.
        static constexpr double WolfAdd = 0.008;
    };
};

constexpr Marker kWolfLair{Layer::spawns, "respawn", "wolf"};

constexpr Color kChargingYellow{1, 1, 0};
constexpr Color kChargedRed{1, 0.2f, 0.2f};

/// It hovers over the player.
PieChart& addChargePie(Field& field) {
    Group& layer = field.effects.pcf;
    const auto dial = [&](const SheetFrame& frame) {
        Image& image = genImageKBL(field.kit, layer, frame, {});
        image.setScale(0.7f);
        return &image;
    };
    PieChart& pie = createPieChart(field.kit, layer,
                                   {.base = dial(ParkEffect::chargeMeterBase),
                                    .radius = 14,
                                    .cover = dial(ParkEffect::chargeMeterCover)});
    // Relative to the effects layer, not to the map.
    pie.position = {0, -40};
    return pie;
}

}  // namespace

BoltMode::BoltMode(Field& field) : Mode(field), pie_(addChargePie(field)) {
    field.state.curTime = BoltRule::Time;
    field.hud.textTime.setNumber(BoltRule::Time);
    equip(field, runner, Kind::rocketpack);
    decorateTrack(field, 0.2, kStartColumns);
}

void BoltMode::update() {
    run();
    updateWolves();
    if (field_.terrain.isMarked(runner.cell(), kFinishLine)) finish();
    stream.enterSection();
    streamTrack();
    field_.showScore();
    tickClock(field_);
    endIfTimeIsUp(field_);
}

void BoltMode::run() {
    GameObjectRecord& p = runner.p;
    objUpdate(p, field_.random);
    if (p.isHitten) perish();
    // Clears the flag as it reads it, so one stop pauses the runner once.
    if (std::exchange(p.isStopped, false)) runner.pause();

    if (awaitsStep(field_, runner)) {
        const bool wasCharged = speed.isCharged();
        runnerStep(field_, runner, Gait::charge, kLanes, speed);
        // The pie is redrawn here only when the step has used up a full charge; gains are drawn by
        // grazed.
        if (wasCharged && !speed.isCharged()) showCharges();
    }
    p.dirFacing = Direction::right;
    // Attached after the step, so that the rocket takes the runner's latest state.
    objAttach(runner, *p.attachment);
}

void BoltMode::perish() {
    // run calls this on every frame in which the runner is hit. The pie's visibility doubles as
    // the flag that lets the fade start only once.
    if (std::exchange(pie_.visible, false)) {
        runner.tween({.time = 1000ms, .scale = Vec2{0.75, 0.75}, .alpha = 0});
    }
    crash_.crashShake();
}

void BoltMode::updateWolves() {
    const Grid& grid = field_.map.grid();
    const int column = runner.cell().x;
    // From 12 columns behind the runner to 36 ahead. Both ends wrap round the looped track: with
    // 100 columns and the runner at 95, the window goes from 83 to 31.
    const CellRange window{grid.wrapped(Cell{column - 12, 2}), grid.wrapped(Cell{column + 36, 13})};

    field_.pack.keepIf([&](Creature& wolf) {
        // A wolf that is busy eating or already hit is not tested against the runner.
        if (wolf.p.cntEating == 0 && !wolf.p.isHitten) objCollide(field_, wolf, runner, Collision::colieat);
        // A first column greater than the last means that the window spans the seam, and the range
        // test has to be told so.
        if (!checkIsOutRange(wolf.cell(), window, window.first.x > window.last.x)) return true;
        objFadeRemove(field_, wolf);
        return false;
    });
}

void BoltMode::finish() {
    const Millis mvspd = runner.p.mvspd;
    // Only a runner more than 25ms per step faster than its current base speed slides. A step of
    // 100ms gives floor(200 / 35) = 5; without a slide, coast gets no length.
    const bool slides = mvspd < speed.Current - 25ms;
    coast(field_, runner, slides ? std::optional(std::floor((300ms - mvspd) / 35ms)) : std::nullopt);
    if (slides) {
        Creature& rocket = *runner.p.attachment;
        objPlaySeq(rocket, Pose::walk(Direction::right), Play::setframe);
        rocket.setFrame(3);
    }
    pie_.visible = false;

    // The cast drops any fraction of a point; 12 seconds left pay 300.
    field_.state.curBonus = static_cast<int>(field_.state.curTime * BoltRule::Score::Time);
    field_.state.requestGameOver();
    ringOut(field_, "Goal!!");
}

void BoltMode::streamTrack() {
    using Ratio = BoltRule::Ratio;
    // Negative before the goal. Sections 57 to 59 give 0 to 2 and take their columns from the
    // "Goal" map; later ones use the ordinary source again.
    const int pastGoal = stream.curSection - BoltRule::GoalSection;
    const std::optional<CellRange> column =
        pastGoal >= 0 && pastGoal < BoltRule::GoalSections
            ? stream.advance("Goal", BoltRule::GoalSections * kMapSectionSize)
            : stream.advance();
    // No new column is due yet.
    if (!column) return;

    Terrain& terrain = field_.terrain;
    terrain.editTilesByProps(Removal::whereNone, 1, *column);
    // From the first goal section on, the grass is left as it was laid.
    if (pastGoal < 0) terrain.editTilesByProps(Removal::grass, Ratio::Grass, *column);
    terrain.editTilesByProps(Removal::whereRandom, Ratio::Prop, *column);
    // The chance grows from 0.3 in section 1 to 0.5 in section 26 and about 0.75 in section 57.
    respawnAtMarkers(field_, kWolfLair, Ratio::Wolf + Ratio::WolfAdd * (stream.curSection - 1), *column);
    // Closes the column, so every edit to its tiles has to come before this.
    stream.finish(*column, 0.3);
}

bool BoltMode::passesSolidCells(const Creature& mover) const {
    // A lower step time is a higher speed, so this holds at 100ms or faster.
    return mover.p.mvspd <= BoltRule::Fly;
}

void BoltMode::grazed(Creature&) {
    // Grass beyond a full charge still scores but adds no charge.
    speed.Charges = std::min(speed.Charges + 1, speed.ChargeMax);
    showCharges();
    buttonFX(pie_, ButtonEffect::elasticConst);
    field_.play(Sfx::score);
    field_.state.curScore += BoltRule::Score::Grass;
}

void BoltMode::showCharges() {
    // The slice is a percentage: 3 charges of 8 fill 37.5. ChargeMax must not be zero.
    pie_.updatePieChartSlice(100.f * static_cast<float>(speed.Charges) / static_cast<float>(speed.ChargeMax),
                             speed.isCharged() ? kChargedRed : kChargingYellow);
}

}  // namespace tufflo::park

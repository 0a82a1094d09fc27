/*
 * Drives the endless run: test for a crash, take a step, then toughen the game and stream track as
 * the runner moves on. Each new section shortens the step and removes fewer props, so speed and
 * crowding rise together. Both keep their values when the section counter starts again.
 */
#include "games/park/modes/runner/jog_mode.h"

#include "games/park/field/collisions.h"

namespace tufflo::park {
namespace {

struct JogRule {
    static constexpr int GoalSection = 65;   ///< after this one, the areas start again from the easiest
    static constexpr Millis BaseAdd = -3ms;  ///< to the step time, for each section
    static constexpr double Prop = 0.8;      ///< the chance that a prop which may go, goes
    static constexpr double PropAdd = -0.004;
};

}  // namespace

JogMode::JogMode(Field& field) : Mode(field), propRemoval_(JogRule::Prop) {
    decorateTrack(field, 0.25, kStartColumns);
}

void JogMode::update() {
    // Comes before the step, so that a runner knocked here is already marked as hit when the next
    // step is considered.
    if (runner.p.isStopped) crashIfBlocked();
    if (awaitsStep(field_, runner)) runnerStep(field_, runner, Gait::run, kLanes, speed);
    if (stream.enterSection()) toughen();
    streamTrack();
    field_.showScore();
}

void JogMode::stepped(Creature&, Direction direction) {
    ++field_.state.curScore;
    if (isVertical(direction)) field_.play(Sfx::swipe);
}

void JogMode::crashIfBlocked() {
    const auto isObstacle = [this](Cell cell) { return field_.terrain.isSolid(cell, Layer::props); };
    // Its own cell counts as well as the one to its right.
    if (isObstacle(runner.cell()) || isObstacle(runner.cell() + mvAtlas(Direction::right))) {
        objKnock(field_, runner);
    }
    if (runner.p.isHitten) crash_.crashShake();
}

void JogMode::toughen() {
    // Only the section number goes back to 1; speed and prop removal carry on.
    if (stream.curSection > JogRule::GoalSection) stream.curSection = 1;
    // After ten sections the chance has gone from 0.8 to 0.76.
    propRemoval_ += JogRule::PropAdd;
    // Max is the shortest step, hence std::max. At 3ms a section, 325ms reaches the 80ms limit in
    // the 82nd.
    speed.Current = std::max(speed.Current + JogRule::BaseAdd, speed.Max);
}

void JogMode::streamTrack() {
    const std::optional<CellRange> column = stream.advance();
    if (!column) return;
    field_.terrain.editTilesByProps(Removal::whereRandom, propRemoval_, *column);
    // A chance of 1 clears all grass from the column.
    field_.terrain.editTilesByProps(Removal::grass, 1, *column);
    stream.finish(*column, 0.1);
}

}  // namespace tufflo::park

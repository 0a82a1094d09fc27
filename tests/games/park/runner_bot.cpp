/*
 * Plays a runner game by pressing and lifting like a finger. In each frame act either counts down
 * to the lift of a swipe under way or, once rested, asks chooseSwipe for the next one. That takes
 * the cell given by foresee and lets a fresh Planner compare going straight on with a change of
 * lane over the track in sight. The position kept from the frame before tells whether the runner
 * is moving, so act must run once a frame and store it last.
 */
#include "games/park/runner_bot.h"

#include <map>

#include "games/park/modes/runner/bolt_mode.h"

namespace tufflo::test {
namespace {

using namespace park;

constexpr Millis kReactionTime = 250ms;
constexpr int kSwipeFrames = 7;  // give or take two
constexpr float kSwipeLength = 60;
// Far below what any real way can add up to, so a way with this worth loses to every possible one.
constexpr double kNever = -1e9;

/// Weighs the ways through the part of the track that is known.
struct Planner {
    const Field& field;
    int lastColumn;
    int stepsPerSwipe;
    double wolfAppeal;
    // Best worth by column, row and steps of rest left. It holds only for the field as it stands,
    // which is why each decision makes a new planner.
    std::map<std::array<int, 3>, double> known;

    double worthOf(Cell cell) const {
        const Properties& prop = field.map.propertiesAt(cell, Layer::props);
        const auto isHere = [&](const Creature& wolf) {
            // Planned columns may run on past the end of the map, while a wolf's cell lies within
            // it.
            return wolf.cell() == field.map.grid().wrapped(cell);
        };
        if (std::ranges::any_of(field.pack, isHere)) return wolfAppeal;
        return prop.has("solid") ? -300 : prop.has("grass") ? 3 : 0;
    }

    // Drops what is pleasant: grass gives 0 and an obstacle stays at -300.
    double danger(Cell cell) const { return std::min(0.0, worthOf(cell)); }

    double worthOfStep(Cell from, int lanes, int rest) {
        const Cell to = from + Cell{1, lanes};
        if (to.y < kLanes.top || to.y > kLanes.bot) return kNever;
        // Only a diagonal step can end on an obstacle, which makes it the way out from in front of a wall.
        if (lanes == 0) return worthOf(to) + 2 * danger(to) + bestFrom(to, std::max(0, rest - 1));
        // The swipe may be read a step late or a step early.
        const double risk =
            danger(from + Cell{1, 0}) + danger(to + Cell{1, 0}) + danger(from + Cell{-1, lanes});
        const Cell beside = from + Cell{0, lanes};
        // A change of lane passes through the cell beside the runner, so an obstacle there costs
        // 300 + 600 = 900, but one where the step ends only 300. One in a risky cell costs 300 /
        // 20 = 15. The final 1 is the price of swiping without need.
        return worthOf(beside) + 2 * danger(beside) + danger(to) + risk / 20 - 1 +
               bestFrom(to, stepsPerSwipe - 1);
    }

    // Each step goes one column on, so the recursion ends at the last known column, beyond which
    // nothing counts.
    double bestFrom(Cell cell, int rest) {
        if (cell.x >= lastColumn) return 0;
        const std::array key{cell.x, cell.y, rest};
        if (const auto found = known.find(key); found != known.end()) return found->second;
        double best = worthOfStep(cell, 0, rest);
        if (rest == 0) best = std::max({best, worthOfStep(cell, -1, 0), worthOfStep(cell, 1, 0)});
        // The discount grows with distance: ten steps further on, a cost of 900 weighs about 735,
        // so near dangers come first.
        return known[key] = best * 0.98;
    }
};

}  // namespace

bool RunnerBot::play(Millis limit, const std::function<bool()>& until) {
    return game_.runUntil(
        [&] {
            if (game_.state().isOver() || until()) return true;
            act();
            return false;
        },
        limit);
}

void RunnerBot::act() {
    const Vec2 middle = game_.screen().centre();
    // The rest is set at the press and runs on while the finger is down, so it is counted from
    // press to press.
    untilRested_ -= kFrameTime;
    if (untilLift_ > 0) {
        if (--untilLift_ == 0) game_.lift(middle + swipe_);
    } else if (untilRested_ <= 0ms && !game_.state().nswp) {
        if (const std::optional<Vec2> way = chooseSwipe()) {
            swipe_ = *way * kSwipeLength;
            untilLift_ = kSwipeFrames + nerves_(-2, 2);
            untilRested_ = habits_.betweenSwipes;
            game_.press(middle);
        }
    }
    // Stored after the choice; any earlier, foresee would find the runner standing still in every
    // frame.
    lastPosition_ = game_.field().player()->levelPosition();
}

Cell RunnerBot::foresee() {
    const Creature& runner = *game_.field().player();
    const Vec2 position = runner.levelPosition();
    if (position == lastPosition_) return runner.cell();

    const Vec2 inCells = position / game_.field().map.grid().tileSize.x + Vec2{0.5, 0.5};
    const double column = inCells.x + kSwipeFrames * kFrameTime / runner.p.mvspd;
    // A change of lane under way counts as finished, so the row is rounded in the direction of
    // movement. The 0.01 absorbs rounding errors: moving down at 7.005 still gives row 7, not 8.
    const float row =
        position.y > lastPosition_.y ? std::ceil(inCells.y - 0.01f) : std::floor(inCells.y + 0.01f);
    return {static_cast<int>(std::ceil(column)), static_cast<int>(row)};
}

std::optional<Vec2> RunnerBot::chooseSwipe() {
    if (game_.state().gamestart == GameStart::waiting) return Vec2{1, 0};

    const Field& field = game_.field();
    const Creature& runner = *field.player();
    const double inSight = (game_.screen().DR - runner.screenPosition().x) / field.rules.screenTile;
    // Columns that have only just come into sight are left out: at 125ms a cell, a reaction of
    // 250ms hides the last two.
    Planner planner{
        .field = field,
        .lastColumn = runner.cell().x + static_cast<int>(inSight - kReactionTime / runner.p.mvspd),
        .stepsPerSwipe = static_cast<int>(std::ceil(habits_.betweenSwipes / runner.p.mvspd)),
        .wolfAppeal = habits_.wolfAppeal};

    const Cell from = foresee();
    const bool isHeldUp = runner.levelPosition() == lastPosition_;
    // A runner held up by an obstacle gains nothing by waiting, so any lane within the band beats
    // going on.
    const double ahead =
        isHeldUp && planner.danger(from + Cell{1, 0}) < 0 ? kNever : planner.worthOfStep(from, 0, 0);
    const double up = planner.worthOfStep(from, -1, 0);
    const double down = planner.worthOfStep(from, 1, 0);
    if (std::max(up, down) > ahead) return Vec2{0, up > down ? -1 : 1};

    // A spur uses up the swipe, so the way straight on is weighed again with the rest it would
    // cost. A loss of less than 10 is accepted.
    const bool canSpareASwipe = planner.worthOfStep(from, 0, planner.stepsPerSwipe + 1) > ahead - 10;
    if (canSpareASwipe && wantsToSpur()) return Vec2{1, 0};
    return std::nullopt;
}

bool RunnerBot::wantsToSpur() {
    if (habits_.spurs != Spurs::whenCharged) return habits_.spurs == Spurs::always;

    const Field& field = game_.field();
    const Creature& runner = *field.player();
    const auto isInTheWay = [&](const Creature& wolf) {
        return wolf.cell().y == runner.cell().y && wolf.screenPosition().x > runner.screenPosition().x &&
               wolf.screenPosition().x < game_.screen().DR;
    };
    // The mode is asked for BoltMode only under this habit, so the other two also work in games
    // without it.
    return game_.mode<BoltMode>().speed.isCharged() && std::ranges::none_of(field.pack, isInTheWay);
}

}  // namespace tufflo::test

/*
 * Plays a walking game by repeating one cycle: look at the field, search for a way, swipe if the
 * way is new, and step until the player stands. A look yields cells to seek and cells to avoid,
 * gathered from grass, strays and flock. A breadth-first search over the grid turns them into a
 * first step, and the next cycle decides afresh, so no plan is kept between moves.
 */
#include "games/park/walker_bot.h"

#include <ranges>
#include <unordered_set>

#include "games/park/scenes/play_scene.h"

namespace tufflo::test {
namespace {

using namespace park;

constexpr Millis kReaction = 180ms;  // the swipe itself takes the rest

class CellSet {
public:
    CellSet(const Grid& grid, const std::vector<Cell>& cells) : grid_(grid) {
        for (const Cell cell : cells) add(cell);
    }

    void add(Cell cell) { keys_.insert(keyOf(cell)); }
    bool has(Cell cell) const { return keys_.contains(keyOf(cell)); }

private:
    // Numbers cells row by row after wrapping, so with 20 columns the cell (3, 2) gets 2 * 20 + 3
    // = 43. A place past the edge shares the key of the cell it wraps to.
    int keyOf(Cell cell) const {
        const Cell onMap = grid_.wrapped(cell);
        return onMap.y * grid_.columns + onMap.x;
    }

    const Grid& grid_;
    std::unordered_set<int> keys_;
};

}  // namespace

void swipeTo(Rig& game, Direction way) {
    game.swipe(Vec2{mvAtlas(way).x, mvAtlas(way).y} * 60);
}

WalkerBot::WalkerBot(Driver& game)
    : game_(game), field_(game.scene<PlayScene>().field()), player_(*field_.player()) {}

bool WalkerBot::play(Millis limit, const std::function<bool()>& until) {
    Millis played{};
    // Counts the frames of the field's view, so the reaction time and the swipe use up the limit
    // as well.
    Subscription counting = field_.view.everyFrame([&] { played += kFrameTime; });
    while (played < limit && !field_.state.isOver() && !until()) {
        // A moving player can turn only in the cell it is about to enter, so the search starts
        // there: from (5, 2) for one that leaves (4, 2) by a step of (1, 0).
        const Cell next = player_.isMoving() ? player_.cell() + mvAtlas(player_.p.dirFacing) : player_.cell();
        const std::optional<Direction> way = chooseWay(next, look());
        if (way && way != directionOf(field_.state.dswp)) {
            game_.runFor(kReaction);
            swipeTo(game_, *way);
        }
        while (player_.isMoving()) game_.step();
        // Time has to pass even if the player stands with no way open; otherwise the limit would
        // never be reached.
        game_.step();
    }
    // The callback writes to a local variable, so it must not outlive this call.
    counting.cancel();
    return field_.state.isOver() || until();
}

WalkerBot::Outlook WalkerBot::look() const {
    Outlook outlook;
    if (field_.rules.GT_GrazeON) lookForGrass(outlook);
    lookAtParade(outlook);
    lookAtFlock(outlook);

    const auto isOutOfSight = [this](Cell cell) {
        return !game_.screen().visible().contains(field_.map.screenPositionOf(cell));
    };
    // Drops unseen goals only if at least one is in sight. With none in sight the whole list
    // stays, so that the bot still heads somewhere.
    if (!std::ranges::all_of(outlook.wanted, isOutOfSight)) std::erase_if(outlook.wanted, isOutOfSight);
    return outlook;
}

void WalkerBot::lookForGrass(Outlook& outlook) const {
    field_.cells().forEach([&](Cell cell) {
        if (field_.map.propertiesAt(cell, Layer::props).has("grass")) outlook.wanted.push_back(cell);
    });
    for (const Creature& monkey : field_.monkeys) outlook.shunned.push_back(monkey.cell());
    for (const Creature& other : field_.players | std::views::drop(1))
        outlook.shunned.push_back(other.cell());
}

void WalkerBot::lookAtParade(Outlook& outlook) const {
    for (const Creature& sheep : field_.strays) {
        if (sheep.p.isFollowing == Following::free) outlook.wanted.push_back(sheep.cell());
    }
    for (const Creature& follower : field_.followers) outlook.shunned.push_back(follower.p.fl);
    // For a moving player the search starts one cell ahead, so this keeps it from turning straight
    // back.
    if (!field_.strays.empty()) outlook.shunned.push_back(player_.cell());
}

void WalkerBot::lookAtFlock(Outlook& outlook) const {
    for (const Creature& sheep : field_.flock) {
        const Cell step = mvAtlas(sheep.p.dirFacing);
        // With seeksBombs off, sheep without epldrng are sought and those with it avoided. With it
        // on, those with it are sought and the others ignored.
        if (sheep.p.epldrng.has_value() == seeksBombs) {
            if (!sheep.p.isEaten) outlook.wanted.push_back(sheep.cell() + step);
        } else if (sheep.p.epldrng) {
            for (const Cell place : {sheep.cell(), sheep.cell() + step, sheep.cell() + step + step}) {
                outlook.shunned.push_back(place);
            }
        }
    }
}

/// The first step of a shortest way to something wanted, straight on if that is as short; or else of the way
/// that leads farthest.
std::optional<Direction> WalkerBot::chooseWay(Cell from, const Outlook& outlook) const {
    std::array ways = tabFacing;
    // Ways are tried in this order, so the current one in front wins between equally short paths.
    std::iter_swap(ways.begin(), std::ranges::find(ways, player_.p.dirFacing));

    const Grid& grid = field_.map.grid();
    CellSet closed(grid, outlook.shunned);
    const CellSet wanted(grid, outlook.wanted);
    std::vector<std::pair<Cell, std::optional<Direction>>> reached{{from, std::nullopt}};
    closed.add(from);
    for (std::size_t index = 0; index < reached.size(); ++index) {
        // A copy, since emplace_back below may move the elements of the vector.
        const auto [cell, firstStep] = reached[index];
        if (firstStep && wanted.has(cell)) return firstStep;
        for (const Direction way : ways) {
            const Cell next = cell + mvAtlas(way);
            if (closed.has(next) || !grid.cells().contains(grid.wrapped(next))) continue;
            // Closed before the block test, so a blocked cell is not tested again from another
            // side.
            closed.add(next);
            // Neighbours of the start bring their own direction; cells farther out inherit the one
            // that led there.
            if (!field_.terrain.checkTileBlock(next)) reached.emplace_back(next, firstStep.value_or(way));
        }
    }
    // The last cell reached is among the farthest. If the start is the only one, this is nullopt.
    return reached.back().second;
}

}  // namespace tufflo::test

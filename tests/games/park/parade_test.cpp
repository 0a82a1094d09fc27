#include <gmock/gmock.h>

#include <cmath>
#include <map>
#include <set>

#include "games/park/walker_game.h"

namespace tufflo::test {
namespace {

using namespace park;

/// A parade that has gathered so many sheep along row 6, and walks to the right on column 10.
class ParadeOf : public WalkerGame {
public:
    explicit ParadeOf(int length) : WalkerGame({.APP_MODE = "TPrd"}) {
        // New sheep would turn up by chance in the parade's way.
        field().view.everyFrame([this, length] {
            for (int index = 0; index < field().strays.size(); ++index) {
                Creature& sheep = field().strays[index];
                if (sheep.p.isFollowing != Following::free || sheep.p.isHitten) continue;
                sheep.placeAt(index < length ? Cell{3 + index, 6} : Cell{2, 11});
            }
        });
        player().placeAt(Cell{2, 6});
        swipeTo(*this, Direction::right);
        if (!walksTo({10, 6})) throw Fault("The parade has not set off");
    }

    /// One step each way.
    void walk(std::initializer_list<Direction> ways) {
        for (const Direction way : ways) {
            const Cell next = player().cell() + mvAtlas(way);
            swipeTo(*this, way);
            if (!runUntil([&] { return player().cell() == next || player().p.isHitten; }, 1s)) {
                throw Fault("The leader has not stepped");
            }
        }
    }
};

TEST(Parade, KeepsToThePlayersPathAndIsReplenished) {
    ParadeOf game(3);
    game.walk({Direction::up, Direction::right});
    game.step(3);
    std::vector<Cell> cells;
    for (const Creature& follower : game.field().followers) cells.push_back(follower.cell());
    EXPECT_THAT(cells, testing::ElementsAre(Cell{10, 5}, Cell{10, 6}, Cell{9, 6}));
    EXPECT_EQ(game.state().curScore, 3);
    EXPECT_EQ(game.field().strays.size(), 3 + 3);
}

TEST(Parade, WalksCellByCellWhereThePlayerWalkedThroughEveryTurn) {
    ParadeOf game(4);
    // Each steps at its own pace, and one that is slower is set onto its place at every step.
    game.field().followers[1].p.mvspd = 450ms;
    std::set<std::pair<int, int>> trodden;  // from its set-off along row 6
    for (int column = 2; column <= 10; ++column) trodden.emplace(column, 6);
    std::vector<std::pair<int, int>> strayed;
    std::map<const Creature*, Cell> lastPlace;
    int setOffAway = 0;
    game.field().view.everyFrame([&] {
        trodden.emplace(game.player().cell().x, game.player().cell().y);
        for (const Creature& follower : game.field().followers) {
            if (!trodden.contains({follower.cell().x, follower.cell().y})) {
                strayed.emplace_back(follower.cell().x, follower.cell().y);
            }
            // On the frame of each step, it sets off from its place, not from wherever it had got to.
            const auto [last, isNew] = lastPlace.try_emplace(&follower, follower.p.fl);
            if (isNew || last->second == follower.p.fl) continue;
            last->second = follower.p.fl;
            const Vec2 place = game.field().map.grid().centreOf(follower.p.fl);
            if (std::abs(follower.levelPosition().x - place.x) +
                    std::abs(follower.levelPosition().y - place.y) >
                4) {
                ++setOffAway;
            }
        }
    });
    using enum Direction;
    game.walk({up, up, right, down, down, right, up, right, right, right});
    game.step(40);
    EXPECT_THAT(strayed, testing::IsEmpty());
    EXPECT_EQ(setOffAway, 0);
    EXPECT_EQ(game.field().followers.size(), 4);
}

TEST(Parade, EndsWhenThePlayerWalksIntoIt) {
    using enum Direction;
    struct Case {
        int length;
        std::initializer_list<Direction> ways;
        bool crashes;
    };
    const Case cases[]{
        {0, {left}, false}, {1, {left}, true}, {2, {up, left, down}, false}, {3, {up, left, down}, true}};
    for (const Case& given : cases) {
        ParadeOf game(given.length);
        game.walk(given.ways);
        game.step(34);
        EXPECT_EQ(game.state().isOver(), given.crashes) << given.length;
        EXPECT_EQ(game.field().followers.size(), given.crashes ? 0 : given.length);
    }
}

TEST(Parade, EndsAtTheFence) {
    ParadeOf game(2);
    EXPECT_EQ(game.finalScore(), 2);
}

TEST(ParadeBot, FormsALongParadeInEveryEditionAndCrashesEitherWay) {
    double total = 0;
    for (const int edition : {0, 1, 2}) {
        SCOPED_TRACE(edition);
        WalkerGame game({.APP_MODE = "TPrd", .APP_PLUS = edition},
                        {.seed = 1u + edition, .screenShape = kPhoneShapes[edition]});
        game.film(fmt::format("parade-{}-play", edition));
        WalkerBot(game).play(90s, [&] { return game.state().curScore >= 25; });
        if (!game.state().isOver()) {
            // Left alone, the parade walks into the fence, or into itself where it lies in the way; turned
            // back, into itself.
            const bool turnsBack = edition == 1;
            Creature& leader = game.player();
            if (turnsBack) swipeTo(game, reverseOf(leader.p.dirFacing));
            ASSERT_TRUE(game.runUntil([&] { return game.state().isOver(); }, 20s));
            if (turnsBack) {
                EXPECT_FALSE(leader.p.isStopped);
            }
        }
        total += game.finalScore();
    }
    EXPECT_GE(total, 3 * 15);
}

}  // namespace
}  // namespace tufflo::test

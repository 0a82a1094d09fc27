/*
 * Checks the chase, in which the player's wolf catches sheep for points and a bomb ends the game.
 * QuietChase strips the field and removes the sheep that a test did not put there, so the first
 * four tests can predict each score and turn. The last two use a plain WalkerGame, one to count
 * how many sheep of each look and speed gather, the other to let a bot play.
 */
#include <gmock/gmock.h>

#include "games/park/field/spawning.h"
#include "games/park/walker_game.h"

namespace tufflo::test {
namespace {

using namespace park;

/// The wolf stands on a bare pasture, and the only sheep are those that the test puts there.
class QuietChase : public WalkerGame {
public:
    QuietChase() : WalkerGame({.APP_MODE = "TChs"}) {
        clear(field().cells());
        player().placeAt(Cell{1, 10});
        sendAwayStrangers();
        // The game goes on adding sheep of its own, so clearing them once would not be enough.
        field().view.everyFrame([this] { sendAwayStrangers(); });
    }

    /// A sheep that hardly gets on.
    Creature& put(Cell cell, SheepLook look = SheepLook::white, Direction facing = Direction::right) {
        Creature& sheep = spawnObj(field(), Kind::sheep, cell, look, {.bomb = BombSize::bombS});
        // Besides holding the sheep nearly still, this step time is the mark by which
        // sendAwayStrangers knows it; a sheep with another value is removed.
        sheep.p.mvspd = kCrawl;
        sheep.p.dirFacing = facing;
        return sheep;
    }

private:
    static constexpr Millis kCrawl = 600s;

    void sendAwayStrangers() {
        field().flock.keepIf([](Creature& sheep) {
            if (sheep.p.mvspd == kCrawl) return true;
            sheep.remove();
            return false;
        });
    }
};

TEST(Chase, CatchesScoreAndMakeCombos) {
    using enum SheepLook;
    struct Case {
        std::vector<std::pair<int, SheepLook>> columns;
        int score;
    };
    // Close catches build a combo: four pay 4 points and a bonus of 2. With the gap from column 5
    // to 15, three sheep pay just 3.
    const Case cases[]{
        {{{3, white}, {5, white}}, 2},
        {{{3, white}, {5, white}, {7, white}, {9, white}}, 4 + 2},
        {{{3, white}, {5, white}, {15, white}}, 3},
        {{{3, yellow}}, 7 + 1},
    };
    for (const Case& given : cases) {
        QuietChase game;
        for (const auto& [column, look] : given.columns) game.put({column, 10}, look);
        swipeTo(game, Direction::right);
        game.runFor(9s);
        EXPECT_EQ(game.state().curScore, given.score);
    }
}

TEST(Chase, ABombEndsTheGameAndPaysTheOpenCombo) {
    QuietChase game;
    game.put({3, 10}, SheepLook::yellow);
    game.put({5, 10}, SheepLook::bomb);
    swipeTo(game, Direction::right);
    EXPECT_EQ(game.finalScore(), 7 + 1);
    EXPECT_EQ(game.sounds().count("sfx_explosion"), 1);
}

TEST(Chase, ASheepTurnsFromAWolfThatItSeesAhead) {
    using enum Direction;
    struct Case {
        std::string_view what;
        int score;
        Cell cell;
        Direction facing;
        bool turns;
        SheepLook look = SheepLook::white;
        bool wolfHides = false;
    };
    // The score sets the level and with it the sight: 17 is still level 3, 18 is level 4. From the
    // wolf at {1, 10} the cell {4, 6} is 3 columns and 4 rows away; one row further is out of
    // sight even at 999.
    const Case cases[]{
        {"right in front", 0, {2, 10}, left, true},
        {"across the map's seam", 0, {30, 10}, right, true},
        {"beside it", 114, {2, 10}, up, false},
        {"behind it", 114, {2, 10}, right, false},
        {"askew, at level 3", 17, {2, 11}, up, false},
        {"askew, at level 4", 18, {2, 11}, up, true},
        {"at the end of the best sight", 999, {4, 6}, down, true},
        {"beyond it", 999, {4, 5}, down, false},
        {"a bomb", 0, {2, 10}, left, false, SheepLook::bomb},
        {"a hidden wolf", 0, {2, 10}, left, false, SheepLook::white, true},
    };
    QuietChase game;
    for (const Case& given : cases) {
        // Game and wolf are shared by the rows, so score and hiding are set anew each time.
        game.state().curScore = given.score;
        game.player().p.isHidden = given.wolfHides;
        const Creature& sheep = game.put(given.cell, given.look, given.facing);
        game.step();
        EXPECT_EQ(sheep.p.dirFacing != given.facing, given.turns) << given.what;
    }
}

TEST(Chase, TheWolfHidesInGrassAndBurstsOutOfIt) {
    QuietChase game;
    Creature& wolf = game.player();
    game.lay("grass", {{2, 10}, {2, 10}});
    game.lay("solid", {{3, 10}, {3, 10}});
    swipeTo(game, Direction::right);
    game.step(25);
    EXPECT_FALSE(wolf.p.isHidden);
    EXPECT_EQ(wolf.sequence(), "mvr");
    game.step(20);
    EXPECT_TRUE(wolf.p.isHidden);
    EXPECT_LT(wolf.alpha, 1);

    swipeTo(game, Direction::down);
    game.runFor(1s);
    EXPECT_EQ(wolf.alpha, 1);
    // At 250 ms a cell one second would cover about four rows; six or more show the dash.
    EXPECT_GE(wolf.cell().y, 10 + 6);
    EXPECT_EQ(game.sounds().count("sfx_dash"), 1);
    game.runFor(2s);
    EXPECT_EQ(wolf.p.mvspd, 250ms);
}

TEST(Chase, ThePastureFillsUpToTheLevelsLimits) {
    WalkerGame game({.APP_MODE = "TChs", .APP_PLUS = 2});
    // A solid cell under the wolf keeps sheep from walking into it, which would change the score
    // and with it the limits.
    game.lay("solid", {game.player().cell(), game.player().cell()});
    game.state().curScore = 66;
    game.runFor(70s);

    const auto count = [&](SheepLook look, Millis step) {
        return std::ranges::count_if(game.field().flock, [&](const Creature& sheep) {
            return sheep.p.looks(look) && sheep.p.mvspd == step;
        });
    };
    EXPECT_EQ(count(SheepLook::blue, 400ms), 12);
    EXPECT_EQ(count(SheepLook::blue, 304ms), 28 - 12);
    EXPECT_EQ(count(SheepLook::yellow, 214ms), 2);
    EXPECT_EQ(count(SheepLook::bomb, 360ms), 11);
}

TEST(ChaseBot, HuntsWellInEveryEditionUntilItMeetsABomb) {
    double total = 0;
    for (const int edition : {0, 1, 2}) {
        WalkerGame game({.APP_MODE = "TChs", .APP_PLUS = edition},
                        {.seed = 1u + edition, .screenShape = kPhoneShapes[edition]});
        game.film(fmt::format("chase-{}-play", edition));
        WalkerBot bot(game);
        bot.play(60s);
        // From here on the bot heads for bombs, so that the game ends and play returns true within
        // the two minutes.
        bot.seeksBombs = true;
        EXPECT_TRUE(bot.play(120s));
        total += game.finalScore();
    }
    // The bound is on the sum, so one poor game can be made up by the others.
    EXPECT_GE(total, 3 * 20);
}

}  // namespace
}  // namespace tufflo::test

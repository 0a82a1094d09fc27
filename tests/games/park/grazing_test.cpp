/*
 * Plays the park mode `TMch` through a driver and checks how eaten grass scores, what bars, stuns
 * or knocks a sheep, how the clouds circle, and how a whole game runs. The `Grazing` fixture
 * prepares one strip of the map; its tests lay grass or move creatures there, swipe, let frames
 * pass and then read the field. The cloud, tour and bot tests build games of their own, so nothing
 * about that strip holds for them.
 */
#include <gmock/gmock.h>

#include <ranges>

#include "games/park/field/collisions.h"
#include "games/park/walker_game.h"

namespace tufflo::test {
namespace {

using namespace park;

/// The player stands at the left end of a bare strip, far from everybody else.
class Grazing : public testing::Test {
protected:
    Grazing() {
        game.clear({{3, 3}, {34, 7}});
        player.placeAt(Cell{4, 5});
        for (Creature& monkey : field.monkeys) monkey.placeAt(Cell{30, 22});
        // The first of `players` is the player, hence the `drop(1)`. A `moveStep` of 0 keeps the
        // others from wandering into a test; a test that wants one to move has to set it back to
        // 1.
        for (Creature& companion : field.players | std::views::drop(1)) {
            companion.placeAt(Cell{20, 22});
            companion.p.moveStep = 0;
        }
    }

    // Must stay the first member: `field` and `player` are references into it, initialised in the
    // order of declaration.
    WalkerGame game{{.APP_MODE = "TMch"}};
    Field& field = game.field();
    Creature& player = game.player();
};

// The first run is 8 mouthfuls and earns no bonus. The gap at column 13 ends it, so the second run
// counts its 11 mouthfuls from one again and earns 11 - 8 = 3 more.
TEST_F(Grazing, EachMouthfulBeyondTheEighthInARowPaysTwice) {
    game.lay("grass", {{5, 5}, {12, 5}});
    game.lay("grass", {{14, 5}, {24, 5}});
    swipeTo(game, Direction::right);
    ASSERT_TRUE(game.walksTo({12, 5}));
    EXPECT_TRUE(game.showsText("Combo 8"));
    ASSERT_TRUE(game.walksTo({25, 5}));
    EXPECT_EQ(field.state.curScore, 8 + 11);
    // The bonus is not in the score when the last grass is eaten; it arrives once the combo has
    // lapsed, within this wait.
    game.runFor(1500ms);
    EXPECT_EQ(field.state.curScore, 8 + 11 + 3);
}

// Ten mouthfuls in a row owe 10 - 8 = 2. The solid cell at column 15 stops the player right after
// the last one, and the clock, set to 4, runs out within the 5 seconds.
TEST_F(Grazing, TheBellPaysAnOpenCombo) {
    game.lay("grass", {{5, 5}, {14, 5}});
    game.lay("solid", {{15, 5}, {15, 5}});
    field.state.curTime = 4;
    swipeTo(game, Direction::right);
    game.runFor(5s);
    EXPECT_TRUE(game.showsText("Time Up!"));
    EXPECT_EQ(game.finalScore(), 10 + 2);
}

// The companion starts in the middle of a 3 x 3 patch, so whichever way it turns there is grass
// beside it. The checks read the cell on which it ends up, not a fixed one.
TEST_F(Grazing, ACompanionEatsForNothing) {
    game.lay("grass", {{19, 4}, {21, 6}});
    Creature& companion = field.players[1];
    companion.placeAt(Cell{20, 5});
    companion.p.moveStep = 1;
    game.runFor(2s);
    EXPECT_FALSE(field.map.propertiesAt(companion.cell(), Layer::props).has("grass"));
    EXPECT_EQ(companion.sequence(), "sld");
    EXPECT_EQ(std::tuple(companion.tint.r, companion.tint.g, companion.tint.b), std::tuple(1.0f, 0.0f, 0.0f));
    EXPECT_EQ(field.state.curScore, 0);
}

// One monkey is directly above the player, so the swipe up must not move it at all. The other is
// four columns to the right, so the walk ends one cell short of it, on column 7.
TEST_F(Grazing, AMonkeyBarsTheWayOfAStandingAndOfAWalkingPlayer) {
    field.monkeys[0].placeAt(Cell{4, 4});
    field.monkeys[1].placeAt(Cell{8, 5});
    swipeTo(game, Direction::up);
    game.runFor(1s);
    EXPECT_EQ(player.cell(), (Cell{4, 5}));
    swipeTo(game, Direction::right);
    game.runFor(2s);
    EXPECT_EQ(player.cell(), (Cell{7, 5}));
}

TEST_F(Grazing, ACompanionStunsThePlayerWhoThenWalksOn) {
    field.players[1].placeAt(Cell{8, 5});
    swipeTo(game, Direction::right);
    ASSERT_TRUE(game.walksTo({8, 5}));
    // Reaching the cell is not yet the hit: these are 100 frames in which the companion's blow has
    // to land. The last check then needs the stun to wear off without another swipe.
    game.step(100);
    EXPECT_TRUE(player.p.isHitten);
    EXPECT_TRUE(game.runUntil([&] { return player.cell().x > 12; }));
}

TEST_F(Grazing, APlayerAndACompanionOnOneCellPartInTheEnd) {
    Creature& companion = field.players[1];
    for (int meeting = 0; meeting < 20; ++meeting) {
        for (Creature* sheep : {&player, &companion}) {
            sheep->placeAt(Cell{15, 5});
            // A meeting may leave either sheep still marked as hit, and the next one has to begin
            // with both unmarked.
            sheep->p.isHitten = false;
        }
        // They knock each other on every frame on which they share a cell, each knock sending both another
        // way, until one of them has flown far enough. The clock is held, so that the game goes on.
        EXPECT_TRUE(game.runUntil([&] {
            field.state.curTime = 90;
            return player.cell() != companion.cell();
        })) << meeting;
        game.runFor(2s);
    }
}

TEST_F(Grazing, NoKnockCarriesASheepPastTheFence) {
    // Beyond the fence is a ring of bushes that nobody sees, and then the end of the map.
    const CellRange inside = field.terrain.insideMargins(field.cells());
    Creature& companion = field.players[1];
    for (int knock = 0; knock < 20; ++knock) {
        companion.placeAt(Cell{3, 3});
        // The 50ms flight is over before the 100ms run ends, so the cell is read after the
        // landing. The corner cell {3, 3} has the fence close by on two sides, and the knock is
        // repeated for the different ways it may go.
        objKnock(field, companion, {.range = {2, 2}, .time = 50ms, .ontoCell = true});
        game.runFor(100ms);
        EXPECT_TRUE(inside.contains(companion.cell())) << companion.cell().x << "," << companion.cell().y;
    }
}

TEST(GrazingClouds, GoRoundAndRoundFromTheTopOfTheMap) {
    WalkerGame game({.APP_MODE = "TMch"});
    const Roster& clouds = game.field().clouds;
    ASSERT_EQ(clouds.size(), 4);
    std::vector<Vec2> last;
    for (const Creature& cloud : clouds) last.push_back(cloud.levelPosition());
    int rounds = 0;
    // A minute at 60 frames a second. In one frame a drifting cloud moves by less than a unit, so
    // a longer move is taken as its jump back to the top.
    for (int frame = 0; frame < 60 * 60; ++frame) {
        game.step();
        for (int index = 0; index < clouds.size(); ++index) {
            const Creature& cloud = clouds[index];
            const Vec2 now = cloud.levelPosition();
            if ((now - last[index]).length() > 1) {
                ++rounds;
                // From the last row, which it left a frame ago.
                EXPECT_NEAR(last[index].y, game.field().map.grid().centreOf({1, game.field().height()}).y, 1);
                EXPECT_EQ(cloud.cell().y, 0);
                EXPECT_EQ(cloud.alpha, 1);
            }
            last[index] = now;
        }
    }
    // Counts the jumps of all four clouds together. Without it, the checks inside the loop would
    // pass even if no cloud ever jumped.
    EXPECT_GE(rounds, 4);
}

TEST(GrazingTour, TakesNoStartAndEndsOnThePlayer) {
    for (const Vec2 shape : kPhoneShapes) {
        ParkGame game({.APP_MODE = "TMch"}, {.screenShape = shape});
        game.film(fmt::format("munch-tour-{}x{}", shape.x, shape.y), 1s);
        game.closeTutorial();
        game.runFor(12s);
        // Swiped while the opening tour is still under way: the game must stay `waiting` and show
        // its prompt and the full 90 seconds afterwards.
        swipeTo(game, Direction::left);
        EXPECT_EQ(game.state().gamestart, GameStart::waiting);
        game.runFor(2s);
        EXPECT_TRUE(game.showsText("Swipe to start!"));
        EXPECT_TRUE(game.showsText("90"));
        EXPECT_TRUE(game.screen().visible().contains(game.field().playerScreenPos()));
    }
}

// The two calls to `play` bracket the bell of the 90-second clock: after 89 seconds the game is
// still on, and 2 seconds later it has ended. Each edition also gets its own seed and phone shape.
TEST(GrazingBot, EatsWellInEveryEditionUntilTheBell) {
    for (const int edition : {0, 1, 2}) {
        WalkerGame game({.APP_MODE = "TMch", .APP_PLUS = edition},
                        {.seed = 1u + edition, .screenShape = kPhoneShapes[edition]});
        game.film(fmt::format("munch-{}-play", edition));
        EXPECT_FALSE(WalkerBot(game).play(89s));
        EXPECT_TRUE(WalkerBot(game).play(2s));
        EXPECT_GE(game.finalScore(), 200) << "edition " << edition;
    }
}

}  // namespace
}  // namespace tufflo::test

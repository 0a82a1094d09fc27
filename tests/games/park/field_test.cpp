/*
 * Tests the parts of a field one at a time: swipes, bonus and combo, walking, tiles, fading,
 * blasts, knocks and the crash. FieldTest builds a field on a real map but without a mode, so a
 * test calls the rule it needs itself or registers it with everyFrame; the fixture registers just
 * the map's update. Tiles and creatures are placed by cell, and time passes through game.step and
 * game.runFor.
 */
#include <gmock/gmock.h>

#include "frames/park_tiles.h"
#include "games/park/field/camera_work.h"
#include "games/park/field/collisions.h"
#include "games/park/field/movement.h"
#include "games/park/field/scoring.h"
#include "games/park/field/spawning.h"
#include "games/park/field/swipe.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

using namespace park;

/// The open part of the rescue pasture, under rules that use most of what a field can do, and with no mode.
class FieldTest : public testing::Test {
protected:
    FieldTest() {
        field.hooks = &hooks;
        field.view.everyFrame([this] { field.map.update(); });
    }

    /// Puts down the first tile that has this property.
    void lay(Cell cell, int layer, std::string_view key, std::string_view value = "true") {
        // Tries tile numbers upwards from 1 until the cell reports the property, so the tile set
        // must have a tile with it. The last one tried stays in place.
        int tile = 0;
        do field.map.setTile(cell, layer, ++tile);
        while (!field.terrain.isMarked(cell, {layer, key, value}));
    }

    Creature& spawn(Kind kind, Cell cell, Look look = {}) { return spawnObj(field, kind, cell, look); }

    // The order of these members matters. The field is built from the game's kit and stage, state
    // refers into the field, and hooks, to which the field is given a pointer, is destroyed after
    // it.
    Driver game;
    FieldHooks hooks;
    Field field{game.kit(),
                game.stage().root().add<Group>(),
                "_imgTFLPrk/mapTRsc1.tmx",
                {.speedPlayer = 250ms,
                 .combo = {.comboON = true, .cdCombo = 120, .comboThreshold = 2, .bonusThreshold = 2},
                 .GT_GrazeON = true}};
    GameState& state = field.state;
};

TEST(Swipe, IsATouchThatEndsMoreThan32UnitsAway) {
    // The longer axis decides, so {33, 32} is right. A tie above 32 goes to the vertical, so {33,
    // 33} is down, while {32, -32} is too short. Even that touch sets nswp and asks for the game
    // to start.
    const std::pair<Vec2, Swipe> cases[]{{{33, 32}, Swipe::right},
                                         {{-33, 0}, Swipe::left},
                                         {{33, 33}, Swipe::down},
                                         {{10, -40}, Swipe::up},
                                         {{32, -32}, Swipe::none}};
    for (const auto& [way, swipe] : cases) {
        GameState state;
        onSwipe(state, {.phase = Touch::Phase::ended, .position = Vec2{100, 100} + way, .start = {100, 100}});
        EXPECT_EQ(state.dswp, swipe) << way.x << ", " << way.y;
        EXPECT_TRUE(state.nswp);
        EXPECT_EQ(state.gamestart, GameStart::requested);
    }
}

TEST_F(FieldTest, ABonusPaidWhileAnotherFliesReachesTheScoreToo) {
    state.curBonus = 5;
    payBonus(field);
    game.runFor(700ms);
    state.curBonus = 3;
    payBonus(field);

    // The first bonus is 1550 ms old after this and has landed; the second, at 850 ms, is still on
    // its way and lands in the next 700 ms.
    game.runFor(850ms);
    EXPECT_EQ(state.curScore, 5);
    game.runFor(700ms);
    EXPECT_EQ(state.curScore, 8);
    EXPECT_EQ(field.hud.textScore.text(), "8");

    payBonus(field);
    EXPECT_EQ(game.sounds().count("sfx_gem1"), 2) << "only a bonus that is paid sounds";
}

TEST_F(FieldTest, AComboThatWaitsTooLongPaysWhatItEarnedAboveTheThreshold) {
    field.view.everyFrame([this] { updateCombo(field); });
    for (int step = 0; step < 5; ++step) {
        stepCombo(field);
        // 100 frames are fewer than the 120 that a combo lasts, so each step keeps it alive. After
        // the fifth, 100 + 22 frames pass the limit, and 5 less the threshold of 2 pays 3.
        game.step(100);
    }
    EXPECT_TRUE(game.showsText("Combo 5"));
    game.step(22);
    EXPECT_TRUE(game.showsText("Bonus: 3"));
    game.runFor(1500ms);
    EXPECT_EQ(state.curScore, 3);
    EXPECT_FALSE(game.showsText("Combo 5"));
}

TEST_F(FieldTest, APlayerEatsItsWayThroughGrassUpToAnObstacle) {
    lay({11, 7}, Layer::props, "grass");
    lay({13, 7}, Layer::overhead, "solid");
    Creature& player = spawn(Kind::player, {10, 7});
    state.dswp = Swipe::right;
    field.view.everyFrame([&] { walkBySwipe(field, player); });

    game.step(5);
    EXPECT_EQ(player.sequence(), "etr");
    game.runFor(2s);
    EXPECT_GE(field.map.tileAt({11, 7}, Layer::props), ParkTile::eatenGrass.first);
    EXPECT_EQ(player.cell(), (Cell{12, 7}));
    EXPECT_TRUE(player.p.isStopped);
    EXPECT_FALSE(player.isPlaying());
}

TEST_F(FieldTest, ABlockedWalkerTurnsToTheOpenSide) {
    lay({9, 7}, Layer::props, "solid");
    lay({10, 6}, Layer::scenery, "solid");
    Creature& sheep = spawn(Kind::sheep, {10, 7});
    // Left and up are closed, and down is preferred to turning back; ten tries tell this from a
    // lucky draw.
    for (int attempt = 0; attempt < 10; ++attempt) {
        objStep(field, sheep, Direction::left);
        objTurnWhenBlocked(field, sheep);
        ASSERT_EQ(sheep.p.dirFacing, Direction::down);
    }
}

TEST_F(FieldTest, ACommandTileTurnsAWalkerButNeverBack) {
    lay({10, 7}, Layer::commands, "cmdmv", "l");
    for (const auto& [facing, after] :
         {std::pair{Direction::up, Direction::left}, {Direction::right, Direction::right}}) {
        Creature& sheep = spawn(Kind::sheep, {10, 7});
        sheep.p.dirFacing = facing;
        // 119 calls leave the sheep as it was, and the 120th makes it obey. One facing right keeps
        // on, as left would be back.
        for (int frame = 1; frame < 120; ++frame) followCmdTile(field, sheep, 1);
        EXPECT_EQ(sheep.p.dirFacing, facing);
        followCmdTile(field, sheep, 1);
        EXPECT_EQ(sheep.p.dirFacing, after);
    }
}

TEST_F(FieldTest, MarkersDecideWhichPropsAreCleared) {
    const CellRange row{{10, 7}, {13, 7}};
    lay({11, 7}, Layer::markers, "keep", "prop");
    lay({12, 7}, Layer::markers, "none", "prop");
    lay({13, 7}, Layer::markers, "random", "prop");
    // A # is a blocked cell, a dot an open one. Column 10 has no marker, 11 has keep, 12 none and
    // 13 random. allButKept spares 12 as well as 11, and grass clears nothing because the props
    // laid are solid.
    const std::pair<Removal, std::string_view> cases[]{{Removal::allButKept, ".##."},
                                                       {Removal::whereNone, "##.#"},
                                                       {Removal::whereRandom, "###."},
                                                       {Removal::grass, "####"}};
    for (const auto& [removal, expected] : cases) {
        row.forEach([&](Cell cell) { lay(cell, Layer::props, "solid"); });
        field.terrain.editTilesByProps(removal, 1, row);
        std::string left;
        row.forEach([&](Cell cell) { left += field.terrain.checkTileBlock(cell) ? '#' : '.'; });
        EXPECT_EQ(left, expected);
    }
}

TEST_F(FieldTest, ASheepThatIsFadingInCannotBeEaten) {
    Creature& wolf = spawn(Kind::fullwolf, {10, 7});
    Creature& sheep = spawn(Kind::sheep, {10, 7});
    objFadeIn(sheep);
    game.runFor(1100ms);
    wolfMeetsSheep(field, wolf);
    EXPECT_FALSE(sheep.p.isEaten);
    game.runFor(200ms);
    wolfMeetsSheep(field, wolf);
    EXPECT_TRUE(sheep.p.isEaten);
}

TEST_F(FieldTest, ABlastThatEndsDoesNotHideTheNext) {
    const Creature& wolf = spawn(Kind::wlf, {20, 7});
    // The first blast runs out in this call and is removed, and the second must still be applied.
    // It lies one cell off diagonally, within its range, and takes 30 from the wolf's 1 hit point,
    // which gives -29.
    field.explosions = {{{10, 7}, {1, 1}, 30, 1}, {{21, 8}, {1, 1}, 30, 2}};
    applyExplosions(field, field.pack);
    EXPECT_EQ(wolf.p.hp, -29);
    EXPECT_EQ(field.explosions.size(), 1u);
}

TEST_F(FieldTest, AKnockMovesOneThatIsAlreadyStunnedAndInFlight) {
    Creature& sheep = spawn(Kind::sheep, {10, 7});
    objKnock(field, sheep, {.range = {3, 3}, .time = 3s, .ontoCell = true});
    game.runFor(100ms);
    ASSERT_TRUE(sheep.p.isHitten);
    const Cell during = sheep.cell();
    // This knock replaces the 3 s flight: the sheep comes to rest in the centre of the cell it was
    // over when struck.
    objKnock(field, sheep, {.time = 150ms, .ontoCell = true});
    game.runFor(300ms);
    EXPECT_FALSE(sheep.isMoving());
    EXPECT_EQ(sheep.levelPosition(), field.map.grid().centreOf(during));
}

TEST_F(FieldTest, AStunLastsAtLeastItsTimeAndHoldsUpEating) {
    GameObjectRecord p{.isHitten = true, .cdHit = 60, .cntEating = 5};
    int frames = 0;
    for (; p.isHitten; ++frames) objUpdate(p, field.random);
    EXPECT_GE(frames, 60);
    EXPECT_EQ(p.cntEating, 5);
}

TEST_F(FieldTest, ACrashShakesTheViewBackToItsPlaceAndEndsTheGameOnItsThirtyFirstFrame) {
    Crash crash(field);
    bool shaken = false;
    for (int frame = 1; frame <= 30; ++frame) {
        crash.crashShake();
        shaken |= field.view.position != Vec2{};
    }
    EXPECT_TRUE(shaken);
    EXPECT_EQ(field.view.position, Vec2{});
    EXPECT_FALSE(state.isOver());
    crash.crashShake();
    EXPECT_TRUE(state.isOver());

    // Two blows at once, and the fall only once the first has sounded.
    EXPECT_EQ(game.sounds().count("sfx_hit"), 2);
    EXPECT_EQ(game.sounds().count("sfx_fall"), 0);
    // Long enough for the delayed fall to sound, and for a repeated hit to show up.
    game.runFor(3s);
    EXPECT_EQ(game.sounds().count("sfx_hit"), 2);
    EXPECT_EQ(game.sounds().count("sfx_fall"), 1);
    EXPECT_EQ(game.sounds().count("sfx_fall3"), 0);
}

}  // namespace
}  // namespace tufflo::test

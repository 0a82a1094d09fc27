/*
 * Checks the rules of the jog, sprint and bolt modes on a track whose lanes have been emptied, so
 * that a test meets just the obstacles it puts there. RunnerGame starts the mode and offers
 * swipes, single steps and tiles. Many tests write the speed, charges, clock or score straight
 * into the game and then run a few frames, which makes a rare situation come at a known moment. A
 * swipe takes no time by itself, so its effect shows only after the frames that follow.
 */
#include <gmock/gmock.h>

#include <set>

#include "games/park/modes/runner/bolt_mode.h"
#include "games/park/modes/runner/jog_mode.h"
#include "games/park/modes/runner/sprint_mode.h"
#include "games/park/park_game.h"

namespace tufflo::test {
namespace {

using namespace park;

constexpr Vec2 kUp{0, -60};
constexpr Vec2 kDown{0, 60};
constexpr Vec2 kLeft{-60, 0};
constexpr Vec2 kRight{60, 0};

/// A runner mode that has just been started by a tap, with nothing in its lanes as far as the eye can see.
class RunnerGame : public ParkGame {
public:
    explicit RunnerGame(std::string code) : ParkGame({.APP_MODE = std::move(code)}) {
        // Cleared before the tap that starts the run, so no obstacle of the real track can disturb
        // the first steps.
        const CellRange lanes{{1, kLanes.top}, {field().width(), kLanes.bot}};
        lanes.forEach([&](Cell cell) { field().map.setTile(cell, Layer::props, 0); });
        closeTutorial();
        // A swipe of no length is a tap.
        flick({});
        step();
    }

    Creature& runner() { return *field().player(); }

    /// Takes no time.
    void flick(Vec2 way) {
        press(screen().centre());
        lift(screen().centre() + way);
    }

    /// The next frame then begins a step.
    void finishStep() {
        // A failed assertion leaves this method only; the test that called it goes on.
        ASSERT_TRUE(runUntil([&] { return !runner().isMoving(); }));
    }

    // The first frame begins the step and takes up the swipe; without it the runner could still be
    // at rest and the wait would end at once.
    void takeStep(std::optional<Vec2> swipe = {}) {
        if (swipe) flick(*swipe);
        step();
        finishStep();
    }

    /// Puts a tile that has this property on a cell.
    void put(std::string_view property, Cell cell, int layer = Layer::props) {
        TileMap& map = field().map;
        // Tries the tile numbers from 1 up until the map reports the property, so some tile must
        // have it. A cell that already has it is left as it is.
        for (int tile = 1; !map.propertiesAt(cell, layer).has(property); ++tile)
            map.setTile(cell, layer, tile);
    }
};

TEST(RunnerControl, ASwipeChangesOneLaneWithinTheBand) {
    RunnerGame game("TJog");
    // Two swipes before the same step count as one: the runner goes from row 8 to 7, not to 6.
    game.flick(kUp);
    game.takeStep(kUp);
    EXPECT_EQ(game.runner().cell(), (Cell{2, 7}));
    game.takeStep();
    // In a jog a swipe to the left changes neither the lane nor the pace.
    game.takeStep(kLeft);
    EXPECT_EQ(game.runner().cell(), (Cell{4, 7}));
    EXPECT_EQ(game.runner().p.mvspd, 325ms);

    for (int swipe = 0; swipe < 3; ++swipe) game.takeStep(kUp);
    EXPECT_EQ(game.runner().cell(), (Cell{7, kLanes.top}));
    // A step is taken with every swipe, whether or not the lane can still change, so the column
    // goes from 7 to 14. The score is the 13 steps since column 1.
    for (int swipe = 0; swipe < 7; ++swipe) game.takeStep(kDown);
    EXPECT_EQ(game.runner().cell(), (Cell{14, kLanes.bot}));
    EXPECT_EQ(game.state().curScore, 13);
}

TEST(RunnerControl, SidewaysSwipesChangeTheSpeed) {
    struct Case {
        std::string mode;
        Millis before;
        Vec2 swipe;
        Millis after;
        std::string_view sequence;
        std::string_view sound = {};
    };
    // The speed is a time per cell, so smaller is faster. In a sprint a swipe to the right takes
    // off 20ms but stops at 90ms, which even slows a runner at 80ms. One to the left adds 10ms,
    // except that 140ms drops straight to 250ms. A bolt without a charge leaves the speed alone.
    const Case cases[] = {
        {"TSpr", 300ms, kRight, 280ms, "mvr", "sfx_accelerate"},
        {"TSpr", 110ms, kRight, 90ms, "mvrfst", "sfx_dash"},
        {"TSpr", 80ms, kRight, 90ms, "mvr"},
        {"TSpr", 150ms, kLeft, 160ms, "mvr"},
        {"TSpr", 140ms, kLeft, 250ms, "mvrslw"},
        {"TBlt", 200ms, kLeft, 475ms, "mvrslw"},
        {"TBlt", 200ms, kRight, 200ms, "mvr"},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(fmt::format("{} at {}", given.mode, given.before.count()));
        RunnerGame game(given.mode);
        // The speed is set between two steps, so that the next one begins with the swipe.
        game.finishStep();
        game.runner().p.mvspd = given.before;
        game.flick(given.swipe);
        game.step();
        EXPECT_EQ(game.runner().p.mvspd, given.after);
        EXPECT_EQ(game.runner().sequence(), given.sequence);
        EXPECT_EQ(game.runner().p.attachment->sequence(), given.sequence);
        // Adding both counts also catches the wrong sound, or both at once.
        EXPECT_EQ(game.sounds().count("sfx_accelerate") + game.sounds().count("sfx_dash"),
                  given.sound.empty() ? 0 : 1);
        if (!given.sound.empty()) {
            EXPECT_EQ(game.sounds().count(given.sound), 1);
        }
    }
}

TEST(Jog, CrashesIntoPropsOnly) {
    struct Case {
        const char* what;
        Cell obstacle;
        int layer;
        Vec2 swipe;
        bool crashes;
        int steps;
    };
    // The score counts steps, so a wall in column 4 stops the runner at 2. Scenery holds it up at
    // the same place without ending the game, though two seconds would be enough for about six
    // steps.
    const Case cases[] = {
        {"ahead", {4, 8}, Layer::props, kRight, true, 2},
        {"where a change of lane lands", {2, 7}, Layer::props, kUp, true, 1},
        {"scenery", {4, 8}, Layer::scenery, kRight, false, 2},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(given.what);
        RunnerGame game("TJog");
        game.put("solid", given.obstacle, given.layer);
        game.flick(given.swipe);
        game.runFor(2s);
        EXPECT_EQ(game.state().isOver(), given.crashes);
        EXPECT_EQ(game.state().curScore, given.steps);
    }
}

/// Carries the jogger along the track faster than it can run, and never lets it crash.
void skipColumn(RunnerGame& game) {
    game.runner().placeAt(game.runner().cell() + Cell{1, 0});
    game.step();
}

TEST(Jog, QuickensToItsLimitAndChangesNothingNearTheRunner) {
    RunnerGame game("TJog");
    const TileMap& map = game.field().map;
    const auto tilesAround = [&](int column) {
        std::vector<int> tiles;
        // The window reaches from 8 columns behind to 15 ahead, over every layer up to the
        // overhead one.
        CellRange{{column - 8, 1}, {column + 15, map.grid().rows}}.forEach([&](Cell cell) {
            for (int layer = 1; layer <= Layer::overhead; ++layer) tiles.push_back(map.tileAt(cell, layer));
        });
        return tiles;
    };
    for (int section = 1; section <= 83; ++section) {
        // The limit is reached in the last section tested: the 82nd still has 325 - 243 = 82ms,
        // and the 83rd would have 79ms and is held at 80ms.
        ASSERT_EQ(game.mode<JogMode>().speed.Current, std::max(80ms, 325ms - 3ms * (section - 1)));
        for (int column = 0; column < kMapSectionSize - 1; ++column) skipColumn(game);
        // Both looks are centred on the column after the border, so they compare the same cells
        // just before and just after the section changes.
        const int next = game.runner().cell().x + 1;
        const std::vector before = tilesAround(next);
        skipColumn(game);
        ASSERT_EQ(tilesAround(next), before);
    }
    // The count starts again after 65 sections, so the 84th is number 19.
    EXPECT_EQ(game.mode<JogMode>().stream.curSection, 84 - 65);
}

TEST(Jog, TheSectionBeyondItsListOfAreasIsOneWholeArea) {
    RunnerGame game("TJog");
    TrackStream& stream = game.mode<JogMode>().stream;
    // One section before the last, so that the columns skipped below lead into number 65.
    stream.curSection = 64;
    game.runner().placeAt(Cell{8, 8});
    std::set<std::string> areas;
    for (int column = 0; column < kMapSectionSize; ++column) {
        skipColumn(game);
        areas.insert(game.kit().settings.mapNext);
    }
    EXPECT_EQ(stream.curSection, 65);
    // The name was noted after each column, so a single entry means that it never changed on the
    // way.
    EXPECT_EQ(areas.size(), 1);
}

TEST(Bolt, AFullChargeFliesOverTenObstacles) {
    RunnerGame game("TBlt");
    game.finishStep();
    Creature& runner = game.runner();
    const auto grazeOn = [&](std::optional<Vec2> swipe = {}) {
        game.put("grass", runner.cell() + Cell{1, 0});
        game.takeStep(swipe);
    };
    for (int bite = 0; bite < 7; ++bite) grazeOn();
    // The swipe comes while the eighth bite is still ahead; seven are not a full charge, so the
    // speed stays at 200ms.
    grazeOn(kRight);
    EXPECT_EQ(runner.p.mvspd, 200ms);
    // One point for each column after the first and two for each of the eight bites: in column 10
    // that makes 9 + 16 = 25.
    EXPECT_EQ(game.state().curScore, runner.cell().x - 1 + 2 * 8);

    const Cell start = runner.cell();
    // One obstacle more than the flight can cross: the runner ends on the tenth cell, held up by
    // the eleventh but not crashed.
    for (int ahead = 1; ahead <= 11; ++ahead) game.put("solid", start + Cell{ahead, 0});
    game.flick(kRight);
    game.runFor(2s);
    EXPECT_EQ(runner.cell(), (start + Cell{10, 0}));
    EXPECT_EQ(game.mode<BoltMode>().speed.Charges, 0);
    EXPECT_FALSE(game.state().isOver());
}

TEST(Bolt, TheFinishLinePaysForTheTimeLeftAlsoInTheClocksLastFrame) {
    for (const double secondsLeft : {3.5, 0.01}) {
        RunnerGame game("TBlt");
        game.finishStep();
        const Cell line = game.runner().cell();
        // Looks for a tile by the value of its command, since having the property is not enough
        // here.
        for (int tile = 1; game.field().map.propertiesAt(line, Layer::commands)["cmdmv"] != "goal"; ++tile)
            game.field().map.setTile(line, Layer::commands, tile);
        // With 0.01 seconds left the clock runs out in the very frame that reaches the line, and
        // the goal must win.
        game.state().curTime = secondsLeft;
        game.step();
        ASSERT_TRUE(game.state().isOver());
        // Read before the bonus is paid during the next second. 3.5 seconds bring 87 points and
        // 0.01 seconds none, as the fraction is cut off.
        const int ran = game.state().curScore;
        game.runFor(1s);
        EXPECT_TRUE(game.showsText("Goal!!"));
        EXPECT_FALSE(game.showsText("Time Up!"));
        EXPECT_EQ(game.sounds().count("sfx_ring"), 1);
        EXPECT_EQ(game.finalScore(), ran + static_cast<int>(secondsLeft * 25)) << secondsLeft;
    }
}

TEST(Bolt, AWolfEatsEvenAFlyingRunnerButNotOneThatSwervesInTime) {
    for (const Vec2 swipe : {kUp, kDown, kRight}) {
        RunnerGame game("TBlt");
        game.finishStep();
        // Fully charged, so the swipe to the right really takes off and the wolf has a flying
        // runner to catch.
        game.mode<BoltMode>().speed.Charges = 8;
        respawnKind(game.field(), "wolf", game.runner().cell() + Cell{1, 0});
        game.flick(swipe);
        game.runFor(1s);
        EXPECT_EQ(game.state().isOver(), swipe == kRight);
        EXPECT_EQ(game.runner().p.attachment->visible, swipe != kRight);
    }
}

/// Puts the player and the first rival on these columns for one frame, in lanes of their own.
void lineUp(RunnerGame& game, int player, int rival) {
    game.runner().placeAt(Cell{player, 8});
    game.mode<SprintMode>().rivals[0].sheep.placeAt(Cell{rival, 6});
    game.step();
}

TEST(Sprint, PassingChangesThePlaceAlsoAcrossTheSeamOfTheTrack) {
    for (const int column : {60, 128}) {
        RunnerGame game("TSpr");
        // Starting level makes the next frame a change of order. The score is the place: passing
        // leads from 6 to 5, and being passed leads back to 6.
        lineUp(game, column, column);
        lineUp(game, column + 1, column);
        EXPECT_EQ(game.state().curScore, 5);
        EXPECT_EQ(game.sounds().count("sfx_gem2"), 1);
        lineUp(game, column, column);
        lineUp(game, column, column + 1);
        EXPECT_EQ(game.state().curScore, 6);
        EXPECT_EQ(game.sounds().count("sfx_fall3"), 1);
    }
}

TEST(Sprint, ScoresTheSecondsLeftAndABonusWhateverPassesAfterTheFinish) {
    struct Case {
        int place;
        double secondsLeft;
        int score;
    };
    // Only whole seconds count: 23.456 gives 23, to which first place adds 50, fourth 5 and fifth
    // nothing.
    for (const Case& given :
         {Case{1, 23.456, 73}, Case{4, 23.456, 28}, Case{5, 23.456, 23}, Case{2, -9, 31}}) {
        RunnerGame game("TSpr");
        game.state().curScore = given.place;
        game.state().curTime = given.secondsLeft;
        // The rival waits far ahead at column 60, so nobody passes before the lap is done and the
        // place set above stands.
        lineUp(game, 6, 60);
        EXPECT_FALSE(game.mode<SprintMode>().player.reachGoal) << "the start is no lap";
        lineUp(game, 14, 60);
        lineUp(game, 6, 60);

        // The player now passes the rival after its finish, which must not improve the place that
        // is scored.
        lineUp(game, 7, 7);
        lineUp(game, 8, 7);
        game.awaitScene(game.kit().settings.scngov);
        EXPECT_TRUE(game.showsText(fmt::format("Score: {}", given.score))) << given.place;
    }
}

TEST(Sprint, OnlyAFastRacerRamsAndItLosesSpeedByIt) {
    // One speed on each side of the limit for ramming; the slower racer must keep its pace.
    for (const Millis speed : {100ms, 120ms}) {
        RunnerGame game("TSpr");
        game.step(2);
        Creature& rival = game.mode<SprintMode>().rivals[0].sheep;
        rival.placeAt(game.runner().levelPosition());
        game.runner().p.mvspd = speed;
        game.step();
        EXPECT_EQ(rival.p.isHitten, speed == 100ms);
        EXPECT_EQ(game.runner().p.mvspd, speed == 100ms ? 165ms : speed);
    }
}

TEST(Sprint, RacersWhoAreKnockedOffTheTrackGetBackAndFinish) {
    for (const int row : {2, 4, 12, 14}) {
        RunnerGame game("TSpr");
        std::vector<Rival>& rivals = game.mode<SprintMode>().rivals;
        game.runFor(4s);
        // The rows lie outside the lanes, and no swipe follows, so the racers have to find the way
        // back by themselves.
        game.runner().placeAt(Cell{20, row});
        for (Rival& rival : rivals) rival.sheep.placeAt(Cell{30, row});
        EXPECT_TRUE(game.runUntil([&] { return game.state().isOver(); }, 60s)) << row;
        EXPECT_TRUE(std::ranges::all_of(rivals, &Rival::reachGoal)) << row;
    }
}

TEST(UnfinishedModes, RunThoughNoMenuOffersThem) {
    for (const auto& [code, name] : {std::pair{"TMil", "Tufflo Miles"}, {"TEsc", "Flee"}}) {
        ParkGame game({.APP_MODE = "TSpr"});
        game.gotoScene(game.kit().settings.scnmnu);
        // The mode is chosen directly and between two scenes, so that the play scene is entered
        // with it already set.
        dynamic_cast<Park&>(game.app().family()).chooseMode(code);
        game.gotoScene(game.kit().settings.scngp);
        EXPECT_TRUE(game.showsText(name));
        game.closeTutorial();
        game.swipe(kRight);
        game.runFor(2s);
        // The code is a plain character pointer; the view makes this a comparison of text instead
        // of addresses.
        EXPECT_EQ(game.showsText("98"), code == std::string_view("TMil"));
    }
}

}  // namespace
}  // namespace tufflo::test

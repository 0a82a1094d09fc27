/*
 * Tests the rescue mode from single encounters up to whole games: who scores or costs a life, how
 * taps, bombs and fading creatures behave, and what pausing and ending do. Most tests use
 * `QuietRescue`, where no wave comes, put a small cast on chosen cells and let frames run; others
 * play real waves with a simple bot. Two drive the bare `Driver`, because `ParkGame` switches
 * advertising off. Many checks count the sprites on the map or the pictures in the effects group,
 * to show that nothing is left over.
 */
#include <gmock/gmock.h>

#include <limits>

#include "frames/common.h"
#include "games/park/rescue_game.h"

namespace tufflo::test {
namespace {

using namespace park;

// The width matters to the rules as well as to the layout: it shifts the column from which a sheep
// flees.
constexpr Vec2 kScreenShapes[]{{480, 320}, {568, 320}, {480, 360}};

TEST(Rescue, ScoresAndLosesLivesByWhoGetsAcross) {
    struct Case {
        std::string_view what;
        // Sent in this order, all before the first frame runs.
        std::vector<std::pair<Spawner::Member, Cell>> cast;
        std::pair<int, int> scoreAndLivesLost;
    };
    // Each expected pair is the sum of what happens to the cast. A red wolf is worth 2, so the
    // guard's blow leaves 2 - 1 = 1. A wolf that eats a sheep and then gets through costs two
    // lives, one for each. A wolf that bites a bomb brings its own 2 points, and the bomb adds
    // nothing.
    const Case cases[]{
        {"a sheep is saved", {{Spawner::kPlainSheep, {8, 9}}}, {1, 0}},
        {"a bomb is saved", {{BombSize::bombM, {8, 9}}}, {3, 0}},
        {"a wolf gets through", {{WolfLook::plain, {8, 9}}}, {0, 1}},
        {"the guard's blow costs a point", {{WolfLook::red, {8, 5}}}, {2 - 1, 0}},
        {"a wolf eats and gets through", {{Spawner::kPlainSheep, {12, 9}}, {WolfLook::red, {13, 9}}}, {0, 2}},
        {"a wolf bites a bomb", {{BombSize::bombS, {12, 9}}, {WolfLook::red, {13, 9}}}, {2, 0}},
        {"a sheep flees at the far end",
         {{Spawner::kPlainSheep, {21, 9}}, {WolfLook::plain, {21, 9}}},
         {1, 1}},
        {"a stray comes back into the lanes", {{Spawner::kPlainSheep, {12, 12}}}, {1, 0}},
    };
    for (const Case& each : cases) {
        QuietRescue game;
        for (const auto& [member, cell] : each.cast) game.send(member, cell);
        // Long enough for the slowest of the cast to leave the map, on which the sprite count
        // below depends.
        game.runFor(10s);
        EXPECT_EQ(game.scoreAndLivesLost(), each.scoreAndLivesLost) << each.what;
        EXPECT_EQ(game.field().map.spriteCount(), game.field().monkeys.size()) << each.what;
    }
}

// Both start on column 18. On the narrower screen that is far enough out for the sheep to flee: it
// is saved for 1 point and the wolf costs a life. On the wider one the sheep is eaten, which costs
// a second life and the point.
TEST(Rescue, ASheepFleesFromFartherOnWhenTheScreenIsWider) {
    const std::pair<Vec2, std::pair<int, int>> cases[]{{{480, 320}, {1, 1}}, {{568, 320}, {0, 2}}};
    for (const auto& [shape, scoreAndLivesLost] : cases) {
        QuietRescue game({.screenShape = shape});
        game.send(Spawner::kPlainSheep, {18, 9});
        game.send(WolfLook::plain, {18, 9});
        game.runFor(10s);
        EXPECT_EQ(game.scoreAndLivesLost(), scoreAndLivesLost) << shape.x;
    }
}

// They start on one cell, where a wolf would otherwise bite. The expected pair is 3 points for the
// bomb, saved unbitten, and one life for the wolf that got through.
TEST(Rescue, AWolfLeavesABombAloneAtTheFarEnd) {
    QuietRescue game;
    game.send(BombSize::bombS, {24, 9}).p.mvspd = 300ms;
    // Soon so far ahead that they never share a cell again.
    game.send(WolfLook::plain, {24, 9}).p.mvspd = 100ms;
    game.runFor(10s);
    EXPECT_EQ(game.scoreAndLivesLost(), std::pair(3, 1));
}

TEST(Rescue, EachLostLifeShowsItsMarkAndTheThirdEndsTheGame) {
    QuietRescue game;
    // The columns differ so that the wolves get across one after another and the first lost life
    // can be seen by itself.
    for (const Cell cell : {Cell{6, 6}, Cell{8, 8}, Cell{10, 10}}) game.send(WolfLook::plain, cell);
    const auto marks = [&] { return game.imagesOf(ParkEffect::lostLifeIcon).size(); };

    ASSERT_TRUE(game.runUntil([&] { return game.rescue().curFail == 1; }));
    // `runUntil` stops on the frame that raised the count. The mark is drawn on the next one, and
    // in the same way the end of the game follows a frame after the third loss.
    game.step();
    EXPECT_EQ(marks(), 1);
    EXPECT_EQ(game.sounds().count("sfx_buzz1"), 1);
    ASSERT_TRUE(game.runUntil([&] { return game.rescue().curFail == 3; }));
    EXPECT_FALSE(game.state().isOver());
    game.step();
    EXPECT_EQ(marks(), 3);
    EXPECT_TRUE(game.state().isOver());
}

// Each wolf gets one press, four moves and a lift. The boss loses 1 + 4 = 5, as the lift does not
// count; the white wolf loses 1 to the press, and the stun that follows covers the moves.
TEST(Rescue, AWhiteWolfShrugsOffTapsWhileItIsStunnedButABossFeelsEveryMoveOfAFinger) {
    QuietRescue game;
    Creature& white = game.send(WolfLook::white, {8, 6});
    Creature& boss = game.send(WolfLook::boss, {16, 9});
    const int whiteHp = white.p.hp;
    const int bossHp = boss.p.hp;
    for (const Creature* wolf : {&white, &boss}) {
        game.press(wolf->screenPosition());
        // The position is read afresh for each move, and the offset of at most 4 units keeps the
        // finger on the wolf.
        for (int move = 1; move <= 4; ++move) game.moveTo(wolf->screenPosition() + Vec2{move, 0});
        game.lift(wolf->screenPosition());
    }
    EXPECT_EQ(white.p.hp, whiteHp - 1);
    EXPECT_EQ(boss.p.hp, bossHp - 5);
}

// The bomb is on {12, 8}. The boss, two columns and two rows away, is within reach, and so is the
// sheep two columns away; the plain wolf three rows above is not.
TEST(Rescue, ATappedBombKnocksOutTheWolvesInItsReachAndSparesTheSheep) {
    QuietRescue game;
    const Creature& bomb = game.send(BombSize::bombM, {12, 8});
    const Creature& sheep = game.send(Spawner::kPlainSheep, {10, 8});
    const Creature& boss = game.send(WolfLook::boss, {14, 10});
    const Creature& far = game.send(WolfLook::plain, {12, 5});
    game.send(WolfLook::white, {14, 6});
    game.tap(bomb.screenPosition());
    game.step(20);
    game.screenshot("rescue-bomb");

    EXPECT_EQ(game.scoreAndLivesLost(), std::pair(3, 0));
    // The sheep is marked as hit like the wolves, but keeps its 5 hit points.
    EXPECT_TRUE(sheep.p.isHitten && boss.p.isHitten);
    EXPECT_EQ(sheep.p.hp, 5);
    EXPECT_GT(boss.p.hp, 0);
    EXPECT_FALSE(far.p.isHitten);
}

// No frame runs between the tap and the checks, so the sound, the change of sequence, the
// particles and the melon must all come from the tap itself.
TEST(Rescue, ATapOnAnyCreatureIsSeenAndHeardAtOnce) {
    const std::pair<Spawner::Member, std::string_view> cases[]{{WolfLook::plain, "sfx_melonhit"},
                                                               {WolfLook::boss, "sfx_melonhit"},
                                                               {Spawner::kPlainSheep, "sfx_smoke"},
                                                               {BombSize::bombS, "sfx_explosion2"}};
    for (const auto& [member, sound] : cases) {
        QuietRescue game;
        const Creature& creature = game.send(member, {12, 8});
        // The group may already hold pictures, so only growth beyond this count shows that
        // something was thrown.
        const std::size_t picturesBefore = game.field().effects.fx.children().size();
        game.tap(creature.screenPosition());
        EXPECT_GT(game.sounds().count(sound), 0) << sound;
        EXPECT_TRUE(creature.sequence().starts_with("ht")) << sound;
        EXPECT_GT(game.field().effects.E20.particleCount(), 0) << sound;
        EXPECT_GT(game.field().effects.fx.children().size(), picturesBefore) << "no melon flies";
    }
}

// Each case is run twice, once in a game that goes on and once in one that ends on the frame after
// the throw. In the first the pictures must be gone after 1.5 seconds; in the second all of them
// must still be there.
TEST(Rescue, WhatIsThrownAsTheGameEndsStaysWhereItLands) {
    struct Case {
        std::string_view what;
        std::function<void(QuietRescue&)> launch;
        // How many pictures the launch adds to the effects group.
        std::size_t pictures;
    };
    const Case cases[]{
        {"a melon",
         [](QuietRescue& game) {
             game.tap(game.send(WolfLook::plain, {12, 8}).screenPosition());
         },
         1},
        {"a volley",
         [](QuietRescue& game) {
             game.tap(game.send(BombSize::bombS, {12, 8}).screenPosition());
         },
         8},
        {"the guard's ghosts", [](QuietRescue& game) { game.rescue().crew.changeGuardPost(); }, 5},
    };
    for (const Case& each : cases) {
        for (const bool ends : {false, true}) {
            QuietRescue game;
            const Group& fx = game.field().effects.fx;
            const std::size_t before = fx.children().size();
            each.launch(game);
            // Set after the launch, so that the throw starts in a running game and is still in
            // flight when the game ends.
            if (ends) game.rescue().curFail = RescueRule::Fails;
            game.step();
            ASSERT_EQ(game.state().isOver(), ends);
            game.runFor(1500ms);
            // The difference is unsigned: if pictures from before the launch were lost, it would
            // wrap to a huge number and fail.
            EXPECT_EQ(fx.children().size() - before, ends ? each.pictures : 0)
                << each.what << ", ends " << ends;
            // The thrower shows its first frame again only when its melon is gone.
            EXPECT_EQ(game.field().monkeys[0].frame(), ends && each.pictures == 1 ? 2 : 1) << each.what;
        }
    }
}

// Sharing a cell makes the wolf bite on the first frame. The emitter's source is in its own
// coordinates, so it goes through the emitter's transform before it is compared with the wolf's
// place on the screen.
TEST(Rescue, TheWoolOfABiteFliesFromTheWolfThoughItsEmitterMovesWithTheMap) {
    QuietRescue game;
    game.send(Spawner::kPlainSheep, {12, 8});
    const Creature& wolf = game.send(WolfLook::plain, {12, 8});
    game.step();
    const Emitter& emitter = game.field().effects.E11;
    EXPECT_GT(emitter.particleCount(), 0);
    EXPECT_LT((emitter.screenTransform()(emitter.source) - wolf.screenPosition()).length(), 1);
}

// A creature that fades out has left `pack` or `flock` but is still on the map, so it can still be
// tapped. The tap must neither be lost nor stop the fade, or the sprite would stay for good.
TEST(Rescue, ACreatureFadingOutOrInTakesTapsAndStillLeavesTheMap) {
    enum class Fading { out, in };
    struct Case {
        Spawner::Member member;
        Fading fading;
        int hp;
        bool hit;
    };
    // The last case is a wolf with no hit points left: a tap on it must neither mark it as hit nor
    // send a melon.
    const Case cases[]{{WolfLook::plain, Fading::out, 3, true},
                       {Spawner::kPlainSheep, Fading::out, 5, true},
                       {WolfLook::plain, Fading::in, 3, true},
                       {Spawner::kPlainSheep, Fading::in, 5, true},
                       {WolfLook::plain, Fading::out, 0, false}};
    for (const auto& [member, fading, hp, hit] : cases) {
        QuietRescue game;
        Creature& creature = game.send(member, {12, 8});
        creature.p.hp = hp;
        if (fading == Fading::out) {
            creature.p.isRemoving = true;
            // Waits for the fade to have begun, not ended. The creature has to exist still, as the
            // tap and the checks after it use the reference.
            ASSERT_TRUE(game.runUntil([&] { return creature.alpha < 1; }, 1s));
            ASSERT_TRUE(game.field().pack.empty() && game.field().flock.empty());
        } else {
            objFadeIn(creature);
            game.step();
        }
        const std::size_t picturesBefore = game.field().effects.fx.children().size();
        game.tap(creature.screenPosition());
        EXPECT_EQ(creature.p.isHitten, hit) << hp;
        EXPECT_EQ(game.field().effects.fx.children().size() > picturesBefore, hit) << "a melon flies";
        if (fading == Fading::out) {
            // Counts sprites instead of reading `creature`, which may no longer exist by the time
            // it has left the map.
            EXPECT_TRUE(game.runUntil([&] { return game.field().map.spriteCount() == 4; }, 3s))
                << "only the monkeys";
        } else {
            EXPECT_TRUE(game.runUntil([&] { return creature.alpha == 1; }, 2s));
        }
    }
}

TEST(Rescue, AFallenWolfTakesTheTapsOnItUntilItHasFaded) {
    QuietRescue game;
    Creature& first = game.send(WolfLook::plain, {12, 8});
    // One tap fells a plain wolf and scores its point, so the score is 1 before the second wolf is
    // sent.
    game.tap(first.screenPosition());
    Creature& second = game.send(WolfLook::plain, {12, 8});
    // 8 units higher up the screen, which puts it behind the fallen wolf while the two still
    // overlap. A tap on its middle therefore meets the fallen one first.
    second.placeAt(first.levelPosition() - Vec2{0, 8});
    game.step();
    game.tap(second.screenPosition());
    EXPECT_EQ(game.state().curScore, 1) << "the fallen wolf in front takes the tap";
    EXPECT_FALSE(second.p.isHitten);

    // Five sprites are the four monkeys and the second wolf. From here on `first` must not be
    // used.
    ASSERT_TRUE(game.runUntil([&] { return game.field().map.spriteCount() == 5; }, 3s)) << "it has faded";
    game.tap(second.screenPosition());
    EXPECT_EQ(game.state().curScore, 2);
}

// y grows downwards, so the greater y is the lower place. The clock is hidden but keeps its
// position, from which the score's place is judged.
TEST(Rescue, TheScoreKeepsItsPlaceBelowTheHiddenClock) {
    Rescue game;
    const Hud& hud = game.field().hud;
    EXPECT_FALSE(hud.textTime.visible);
    EXPECT_EQ(hud.textScore.position.x, hud.textTime.position.x);
    EXPECT_GT(hud.textScore.position.y, hud.textTime.position.y);
}

TEST(Rescue, TheMonkeysStandWhollyInSightOnEveryScreen) {
    for (const Vec2 shape : kScreenShapes) {
        Rescue game({.screenShape = shape});
        for (const Creature& monkey : game.field().monkeys) {
            // A frame has an empty unit or two around the picture.
            constexpr float kEmptyEdge = 2;
            // The left edge is the one compared, with 2 units of slack for the empty border.
            EXPECT_GE(monkey.screenBounds().left + kEmptyEdge, game.screen().visible().left)
                << shape.x << "x" << shape.y;
        }
    }
}

TEST(Rescue, APauseHoldsTheCreaturesAndTheWaveClock) {
    Rescue game;
    const Creature& wolf = game.rescue().spawner.spawn(WolfLook::plain, {18, 8});
    game.step(10);
    game.send(SystemEvent::suspend);
    ASSERT_TRUE(game.runUntil([&] { return game.kit().settings.pausing; }));
    game.step();

    // The tuple holds copies, so the later call compares new values with the old ones and not a
    // reference with itself. It covers the wolf's movement, its animation and the countdown to the
    // next wave.
    const auto snapshot = [&] {
        return std::tuple(wolf.position.x, wolf.frame(), game.rescue().waves.cntWave);
    };
    const auto before = snapshot();
    // More than a second, so that a timer ticking once a second would show up too.
    game.runFor(1100ms);
    EXPECT_EQ(snapshot(), before);

    game.tapButton(ThemeButton::resume);
    ASSERT_TRUE(game.runUntil([&] { return !game.kit().settings.pausing; }));
    game.step(5);
    // Wolves walk towards smaller x, so a smaller value means that it moves again.
    EXPECT_LT(wolf.position.x, std::get<0>(before));
    EXPECT_TRUE(wolf.isPlaying());
}

TEST(Rescue, OnlyTheFirstTutorialOfALaunchHasNoAdvertisement) {
    Driver game({.DEBUG_ON = true, .debug = {DEBUG_AdsInernalOnly, DEBUG_ZeroAdsCount}});
    // Calling this changes the game: it waits and then opens the play scene. The two calls below
    // are thus the first and the second tutorial of the same launch.
    const auto advertises = [&] {
        game.runFor(10s);
        game.gotoScene(game.kit().settings.scngp);
        game.step(2);
        return game.shows(Credits::promotionCaption);
    };
    EXPECT_FALSE(advertises());
    // Closes the tutorial and goes back to the menu, so that the next call enters the play scene
    // anew.
    game.tapButton(ThemeButton::play);
    game.step(2);
    game.gotoScene(game.kit().settings.scnmnu);
    EXPECT_TRUE(advertises());
}

TEST(Rescue, IsPlayedFromTheTitleToTheBoardByTouchesAlone) {
    Driver game({}, {.seed = 7, .platform = Platform::gnuLinux});
    const Settings& settings = game.kit().settings;
    // Looked up on every call, because leaving the scene and retrying bring a new `PlayScene`. A
    // stored reference would outlive its field.
    const auto field = [&]() -> Field& { return game.scene<PlayScene>().field(); };
    const auto waitOutAds = [&] { game.runFor(6s); };
    waitOutAds();
    game.tapButton(ThemeButton::play);
    game.awaitScene(settings.scngp);
    game.screenshot("rescue-tutorial");
    EXPECT_TRUE(game.showsText("1. Tap/Drag to KO wolves\n2. Save the sheep\n3. You have 3 lives!"));
    game.tapButton(ThemeButton::play);

    game.runFor(3s);
    game.tapButton(ThemeButton::pause);
    waitOutAds();
    game.screenshot("rescue-pause");
    game.tapButton(ThemeButton::resume);

    // Enough to beat the last row of the board; then the wolves have their way.
    ASSERT_TRUE(game.runUntil(
        [&] {
            // Taps can change the pack, so the loop runs over a separate vector made from it. The
            // taps are sent from within the condition, which makes this the player for as long as
            // `runUntil` runs.
            for (const Creature& wolf : std::vector(field().pack.begin(), field().pack.end())) {
                if (wolf.cell().x < 16) game.tap(wolf.screenPosition());
            }
            return field().state.curScore >= 30;
        },
        60s));
    ASSERT_TRUE(game.runUntil([&] { return field().state.isOver(); }, 60s));
    game.step(20);
    game.screenshot("rescue-over");
    // Suspending after the end must not leave the game paused; `pausing` is checked once the
    // results are up.
    game.send(SystemEvent::suspend);
    // Has to be read before the scene changes, as the field goes with its scene.
    const std::string score = std::to_string(field().state.curScore);
    game.awaitScene(settings.scngov);
    EXPECT_TRUE(game.showsText("Score: " + score));
    EXPECT_FALSE(settings.pausing);

    waitOutAds();
    game.tapButton(ThemeButton::retry);
    game.awaitScene(settings.scngp);
    EXPECT_EQ(field().state.curScore, 0);

    game.restart();
    EXPECT_TRUE(game.showsText("Best: " + score));
    waitOutAds();
    game.tapButton(ThemeButton::leaderboard);
    // Asks for the settings again instead of using `settings`, which was bound before the restart.
    game.awaitScene(game.kit().settings.scnldb);
    // Each drag moves the finger up by 160 units, and three of them bring the player's row low on
    // the board into view.
    for (int drag = 0; drag < 3; ++drag) game.drag({240, 240}, {240, 80});
    game.runFor(2s);
    EXPECT_THAT(game.texts(), testing::Contains(testing::EndsWith("Your Name")));
    EXPECT_TRUE(game.showsText(score));
    game.tapButton(ThemeButton::onlineBoard);
    EXPECT_TRUE(game.printed("showLeaderboard called"));
}

TEST(Rescue, ABotThatTapsSixTimesASecondGetsWellIntoTheWaves) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        Rescue game({.seed = seed});
        // A tap every 9 frames is between six and seven a second at 60 frames. The loop has no
        // limit of frames, so it relies on the bot losing in the end.
        while (!game.state().isOver()) {
            game.tapAWolf();
            game.step(9);
        }
        // Into the waves that bring every formation, and rushes.
        EXPECT_GE(game.rescue().waves.curWave, 20) << "seed " << seed;
    }
}

TEST(Rescue, FortyWavesComeAndLeaveNothingBehind) {
    std::uint64_t seed = 0;
    for (const Vec2 shape : kScreenShapes) {
        Rescue game({.seed = ++seed, .screenShape = shape});
        Waves& waves = game.rescue().waves;
        // Lost lives count up from the lowest `int`, so the limit is out of reach and the game
        // lasts for all forty waves.
        game.rescue().curFail = std::numeric_limits<int>::min();
        bool pictured = false;
        // Forty waves come within 100 + 40 x 510 frames.
        for (int frames = 0; waves.curWave < 40 && frames < 25'000; frames += 5) {
            game.tapAWolf();
            game.step(5);
            // Takes one picture per shape, from wave 25 on, at the first moment with at least 35
            // creatures in sight. `pictured` is checked afterwards, so a crowd that never gathers
            // fails the test.
            if (pictured || waves.curWave < 25 || game.visible<Creature>().size() < 35) continue;
            game.screenshot(fmt::format("rescue-crowd-{}x{}", shape.x, shape.y));
            pictured = true;
        }
        // The loop also stops at its limit of frames. That is 25,000 against the 100 + 40 x 510 =
        // 20,500 needed, so falling short means that the waves have stalled.
        ASSERT_EQ(waves.curWave, 40);
        EXPECT_TRUE(pictured);
        EXPECT_EQ(game.sounds().count("sfx_ring"), 40) << "the bell rings in each wave";
        EXPECT_EQ(game.rescue().spawner.curSheepSpeed, 180ms);

        waves.cntWave = std::numeric_limits<int>::max();
        game.runFor(3s);
        // Set a second time, so that a countdown begun anew during those 3 seconds is overridden
        // too and no further wave comes.
        waves.cntWave = std::numeric_limits<int>::max();
        // Nobody taps any more, so what is left has to get off the map by itself until only the
        // four monkeys remain.
        EXPECT_TRUE(game.runUntil([&] { return game.field().map.spriteCount() == 4; }, 600s));
        EXPECT_TRUE(game.field().explosions.empty());
    }
}

}  // namespace
}  // namespace tufflo::test

/*
 * Checks flights and the panel that ends them, mostly by letting FlapDriver's pilot fly to a score
 * and then drop. Tests that need a certain best score, outfit or set of unlocked worlds write it
 * straight into the status. Exact frame counts and positions pin down the physics, so a change of
 * speed, gravity or size shows up here. The game-over tests follow a result into the coins, the
 * leaderboard, the shared message and the next scene.
 */
#include "games/flap/flap_driver.h"
#include "games/flap/play/game_over_panel.h"
#include "state/player_records.h"

namespace tufflo::test {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::IsSupersetOf;

// Collects addresses in drawing order, so two lists are equal when the very same nodes stand in
// the same order.
std::vector<const Node*> nodesOf(const Group& group) {
    std::vector<const Node*> nodes;
    group.forEachDescendant([&](const Node& node) { nodes.push_back(&node); });
    return nodes;
}

TEST(Flight, ABotPassesGatesAtEveryDifficulty) {
    for (int level = 1; level <= 4; ++level) {
        FlapDriver game(kPlusFlap);
        game.settings().gpdfc = level;
        game.startFlight();
        game.flyTo(6);
        EXPECT_EQ(game.flight().score(), 6) << "level " << level;
        // At level 4 a gate brings two points but one sound, so 6 points come from 3 gates.
        EXPECT_EQ(game.sounds().count("sfx_score"), level == 4 ? 3 : 6);
        EXPECT_TRUE(game.showsText("6"));
        // The gate moves 2.2 units a frame, so it can be a little off the flyer's 100 when the
        // score changes; the window from 97.5 to 100.5 is wider than one such step.
        EXPECT_THAT(game.gaps(), Contains(testing::Field(&Vec2::x, testing::FloatNear(99, 1.5))))
            << "a gate scores as its middle passes the flyer's";
    }
}

TEST(Flight, TheGatesAreReusedAndKeepWithinReach) {
    FlapDriver game(kPlusFlap);
    game.startFlight();
    game.flyTo(1);
    // Taken after the first gate, when the flight is under way. The same list at the end shows
    // that eleven more points neither added nor replaced a node.
    const auto nodes = nodesOf(game.flight());
    for (int score = 2; score <= 12; ++score) {
        game.flyTo(score);
        ASSERT_EQ(game.flight().score(), score);
        const std::vector<Vec2> gaps = game.gaps();
        // Must stop the test on failure, as the lines below index both gaps.
        ASSERT_EQ(gaps.size(), 2U) << "at " << score;
        EXPECT_NEAR(gaps[1].x - gaps[0].x, 200, 0.01);
        EXPECT_LE(std::abs(gaps[1].y - gaps[0].y), 200);
        EXPECT_THAT(gaps[1].y, testing::AllOf(testing::Ge(154), testing::Le(310)));
    }
    EXPECT_EQ(nodesOf(game.flight()), nodes);
}

TEST(Flight, TheFlyerWaitsForTheFirstTapAndAHopIsAsHighAsGravityAllows) {
    FlapDriver game(kPlusFlap);
    game.startFlight();
    game.runFor(2s);
    EXPECT_EQ(game.flyer(), Vec2(100, 210));
    EXPECT_FALSE(game.settings().playing);

    game.flap();
    game.step(22);
    // The tap takes one frame and the steps 22, so this is frame 23, about the top of the hop: 55
    // units up and 23 * 2.2 = 50.6 along.
    EXPECT_NEAR(game.flyer().y, 210 - 55, 1);
    EXPECT_NEAR(game.flyer().x, 100 + 23 * 2.2, 0.01);
    game.runFor(200ms);
    EXPECT_FALSE(game.shows(FlapInterface::tapHint));
}

TEST(Flight, TheCeilingIsHarmlessButAPipeKills) {
    FlapDriver game(kPlusFlap);
    game.startFlight();
    // A flap in each frame holds the flyer against the ceiling. After 90 frames it is at x = 298,
    // still short of the first gate.
    for (int frame = 0; frame < 90; ++frame) game.flap();
    EXPECT_EQ(game.flyer().y, game.screen().DT + 18);
    EXPECT_FALSE(game.flight().flyer().isDead());

    for (int frame = 0; frame < 60 && !game.flight().flyer().isDead(); ++frame) game.flap();
    // The first pipe's middle is at 420, its half width is 32 and the flyer reaches 18 ahead, so
    // they meet at about 370, some 33 frames on.
    EXPECT_NEAR(game.flyer().x, 420 - 32 - 18, 5);
    game.step(5);
    EXPECT_EQ(game.colorAt({5, 400}), kWhite);
    // The flight is not yet counted five frames after the hit, but is on the sixth. The check at
    // the end shows that the landing does not count it again.
    EXPECT_EQ(game.status().r_ttlplay, 0);
    game.step();
    EXPECT_EQ(game.status().r_ttlplay, 1);

    const int jumps = game.sounds().count("sfx_jump");
    // A tap after the crash must neither sound nor lift the flyer, which goes on falling to the
    // ground.
    game.flap();
    game.runFor(3s);
    EXPECT_EQ(game.sounds().count("sfx_jump"), jumps);
    EXPECT_EQ(game.sounds().count("sfx_hit"), 1);
    EXPECT_EQ(game.sounds().count("sfx_fall"), 1);
    EXPECT_EQ(game.flyer().y, 420 - 18);
    EXPECT_EQ(game.status().r_ttlplay, 1);
}

TEST(Flight, APauseFreezesItAndItGoesOnFromThere) {
    FlapDriver game(kPlusFlap);
    game.startFlight();
    game.flyTo(1);
    game.tapButton(ThemeButton::pause);
    const Vec2 flyer = game.flyer();
    const Vec2 ground = game.find(FlapWorld::jungle.ground()).position;
    game.runFor(1s);
    game.screenshot("flap-pause");
    game.tapButton(ThemeButton::resume);
    game.runFor(3s);
    // Three seconds after the resume button the flight is still held, and a tap does not move it
    // either. The flag awaited below tells when it goes on.
    game.flap();
    EXPECT_EQ(game.flyer(), flyer);
    EXPECT_EQ(game.find(FlapWorld::jungle.ground()).position, ground);

    ASSERT_TRUE(game.runUntil([&] { return !game.settings().pausing; }));
    // The rest of the earlier plan still fits, because flyer and gates stand where the pause
    // caught them.
    game.flyTo(2);
    EXPECT_EQ(game.flight().score(), 2);
}

TEST(Flight, ThePartsStackByLayerAndSwingToTheirLimits) {
    FlapDriver game(kPlusFlap);
    // The set counts from 1 and the worn arrays from 0: the 6 picks arms.worn[5], and the two 2s
    // pick wings.worn[1] and tails.worn[1].
    game.status().cur_chrset = {1, 6, 1, 2, 2, 1};
    game.startFlight();
    const flap::Character& character = *game.visible<flap::Character>().at(0);
    const std::vector<Node*> backToFront{
        &game.find(FlapPart::wings.worn[1]), &game.find(FlapPart::bodies.worn[0]),
        &game.find(FlapPart::arms.worn[5]), &game.find(FlapPart::tails.worn[1]),
        &game.find(FlapPart::headwear.worn[0])};
    EXPECT_THAT(nodesOf(character), testing::ElementsAreArray(backToFront));

    // The character's own rotation comes first, then the parts from back to front. The third value
    // is the body's, which stays at 0 while the others swing.
    const auto angles = [&] {
        std::vector<float> found{character.rotation};
        for (const Node* part : backToFront) found.push_back(part->rotation);
        return found;
    };
    for (int frame = 0; frame < 40; ++frame) game.flap();
    EXPECT_THAT(angles(), testing::ElementsAre(-24, -42, 0, -35, -72, -43.75));
    game.runFor(3s);
    EXPECT_THAT(angles(), testing::ElementsAre(88, 35, 0, 55, 45, 75));
}

TEST(GameOver, PaysRecordsAndSharesTheFlight) {
    FlapDriver game(kFreeFlap);
    game.status().r_hiscore = 7;
    game.startFlight();
    game.flyTo(20);
    game.crash();
    game.screenshot("flap-over-bronze");

    // The two plain 20s must match two separate texts, the score and the new best. The third shows
    // the pay, 20 + 13 = 33 coins, which the checks after the restart find again.
    EXPECT_THAT(game.texts(), IsSupersetOf({"20", "20", "20+13", "NEW"}));
    EXPECT_TRUE(game.shows(FlapInterface::medals[1]));
    EXPECT_FALSE(game.shows(ThemeButton::gem));
    EXPECT_FALSE(game.shows(ThemeButton::pause));
    EXPECT_EQ(game.sounds().count("sfx_applause"), 1);
    EXPECT_THAT(game.device().gameNetworkLibrary.calls, Contains(testing::MatchesRegex("score .* 20")));

    game.tapButton(ThemeButton::share);
    game.runFor(1s);
    game.screenshot("flap-share");
    game.tapButton(ThemeButton::sms);
    EXPECT_THAT(game.device().messages.at(0).body, HasSubstr("I got 20 pts!"));

    game.gotoScene(game.settings().scnmnu);
    game.killAndRestart();
    EXPECT_EQ(game.status().cur_currency, (Money{1533, 15}));
    EXPECT_EQ(game.status().r_ttlearncoins, 33);
    EXPECT_EQ(game.status().r_hiscore, 20);
    EXPECT_EQ(game.status().r_ttlscr, 20);
    EXPECT_EQ(localLeaderboard(game.kit().saves, "ZG", 1).at(16), (LeaderboardEntry{"Your Name", 20}));
}

TEST(GameOver, EqualingTheBestIsNoRecord) {
    FlapDriver game(kPlusFlap);
    // Flying to exactly the old best shows that a record must be higher, not just as high.
    game.status().r_hiscore = 2;
    game.startFlight();
    game.flyTo(2);
    game.crash();
    EXPECT_FALSE(game.showsText("NEW"));
    EXPECT_FALSE(game.settings().showrate);
    EXPECT_EQ(game.sounds().count("sfx_applause"), 0);
}

TEST(GameOver, SharesTheFlightsOwnScoreBelowTheBest) {
    FlapDriver game(kFreeFlap);
    game.status().r_hiscore = 9;
    game.startFlight();
    game.flyTo(1);
    game.crash();
    game.tapButton(ThemeButton::share);
    game.runFor(1s);
    game.tapButton(ThemeButton::sms);
    // The old best of 9 must not get into the message.
    EXPECT_THAT(game.device().messages.at(0).body, HasSubstr("I got 1 pts!"));
}

TEST(GameOver, CountsFourFramesAPointAndPaysGemsForAHundred) {
    FlapDriver game(kPlusFlap);
    game.startFlight();
    Services& services = game.flight().services;
    // Opens the panel with a made-up score of 100, which spares a long flight. recordFlight runs
    // first, as an argument, so the pay is in the purse before the count on the panel begins.
    game.flight().add<flap::GameOverPanel>(game.kit(), services,
                                           flap::recordFlight(game.kit(), services, 100));
    EXPECT_EQ(game.status().cur_currency, (Money{4500 + 258, 45 + 1}));

    game.runFor(400ms);
    // After the opening 400 ms the count takes 4 * 100 = 400 frames. The buttons are still missing
    // at frame 403 and come with frame 404.
    game.step(4 * 100 + 3);
    EXPECT_FALSE(game.shows(ThemeButton::retry));
    game.step();
    EXPECT_TRUE(game.shows(ThemeButton::retry));
    EXPECT_TRUE(game.shows(ThemeButton::gem));
    EXPECT_TRUE(game.shows(FlapInterface::medals[4]));
}

TEST(GameOver, LeadsToAnotherFlightOrTheMenu) {
    FlapDriver game(kPlusFlap);
    game.startFlight();
    // The current world is locked and the sea unlocked. Retry still gives the jungle, so it keeps
    // the world without a draw, while the random button must land on the sea.
    game.status().cur_cprtset[kWorldSlot][0].unlock = false;
    game.status().cur_cprtset[kWorldSlot][6].unlock = true;

    for (const auto& [button, world] :
         {std::pair{ThemeButton::retry, FlapWorld::jungle}, {ThemeButton::randomWide, FlapWorld::sea}}) {
        game.crash();
        game.tapButton(button);
        game.awaitScene("_cls.ZG_gp");
        EXPECT_TRUE(game.shows(FlapInterface::tapHint));
        EXPECT_TRUE(game.shows(ThemeButton::pause));
        EXPECT_TRUE(game.shows(world.sky()));
    }
    game.crash();
    game.tapButton(ThemeButton::back);
    game.awaitScene("_cls.ZG_menu");
    EXPECT_FALSE(game.settings().playing);
}

}  // namespace
}  // namespace tufflo::test

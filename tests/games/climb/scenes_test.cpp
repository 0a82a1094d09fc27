/*
 * Plays whole games of the tile climber from menu to results and leaderboard, and checks what the
 * player sees, hears and shares and what outlasts a restart. play and sharedText carry out the
 * common stretches, while boardOf reads a board from the saves and not from the screen. Each test
 * makes its own Climber, so records build up within a test and the next one starts afresh.
 */
#include <gmock/gmock.h>

#include "frames/climb.h"
#include "frames/theme.h"
#include "games/climb/climber.h"
#include "state/player_records.h"

namespace tufflo::test {
namespace {

using namespace climb;
using testing::Contains;
using testing::EndsWith;
using testing::HasSubstr;

Leaderboard boardOf(Climber& game, const Mode& mode) {
    return localLeaderboard(game.kit().saves, "ZScl", mode.board);
}

/// Plays from the menu to the results. A game that has no goal, or falls short of it, ends by a wrong tap.
void play(Climber& game, const Mode& mode, int tiles, int framesPerTap = 6) {
    game.start(mode);
    game.climb(tiles, framesPerTap);
    // Compared for equality: 30 tiles finish Classic without help, while 29 need the wrong tap to
    // bring the results.
    if (tiles != mode.goal) game.tapWrongLane();
    game.awaitResults();
}

std::string sharedText(Climber& game) {
    game.tapButton(ThemeButton::share);
    game.runFor(1s);
    game.tapButton(ThemeButton::sms);
    return game.device().messages.at(0).body;
}

TEST(ClimbMenu, ChoicesDressTheGameAndSurviveARestart) {
    Climber game;
    // A tap on the portrait shown moves to the next climber, and the fourth leads back to the
    // first, so five taps from 1 end on 2. The tile taps end on styles 3 and 4.
    for (const int climber : {1, 2, 3, 4, 1}) game.tapButton(ClimbFrame::portrait(climber));
    for (const int style : {1, 2}) game.tapButton(ClimbFrame::tapTiles(style).first);
    for (const int style : {1, 2, 3}) game.tapButton(ClimbFrame::avoidTiles(style).first);
    game.choose(kZen);

    game.killAndRestart();
    EXPECT_TRUE(game.shows(ClimbFrame::portrait(2)));
    EXPECT_TRUE(game.shows(ClimbFrame::tapTiles(3).first));
    game.start(kZen);
    EXPECT_THAT(game.kit().sheets.cut(ClimbFrame::tapTiles(3)), Contains(game.nextTile().region()));
    game.tapWrongLane();
    EXPECT_TRUE(game.shows(ClimbFrame::brokenTile(4)));
    EXPECT_TRUE(game.shows(ClimbFrame::fallen(2)));
    EXPECT_EQ(game.sounds().count("sfx_break4"), 1);
}

TEST(ClimbResults, OnlyABetterResultIsARecord) {
    // The rows share one game, so their order matters. The Classic times fit the 29 gaps between
    // 30 taps, less one frame, at 60 frames a second: (29 * 14 - 1) / 60 = 6.75. At 21 frames it
    // is 10.13, which misses the starting best of 10. Equalling the best is no record, and Relay's
    // 2 leaves Zen's 4 standing.
    const struct {
        const Mode& mode;
        int tiles;
        int framesPerTap;
        std::string result;
        std::string best;
        bool record;
    } games[] = {
        {kClassic, 30, 21, "10.13", "Best: 10\"", false},
        {kClassic, 30, 14, "6.75", "Best: 6.75\"", true},
        {kClassic, 30, 14, "6.75", "Best: 6.75\"", false},
        {kArcade, 0, 6, "0", "Best: 0", false},
        {kArcade, 7, 6, "7", "Best: 7", true},
        {kArcade, 7, 6, "7", "Best: 7", false},
        {kZen, 4, 6, "4", "Best: 4", true},
        {kRelay, 2, 6, "2", "Best: 2", true},
        {kZen, 3, 6, "3", "Best: 4", false},
    };
    Climber game;
    for (const auto& [mode, tiles, framesPerTap, result, best, record] : games) {
        SCOPED_TRACE(fmt::format("{} {}", mode.name, result));
        // Both logs run on from game to game, so they are emptied here to count one game alone.
        game.sounds().played.clear();
        game.device().gameNetworkLibrary.calls.clear();
        play(game, mode, tiles, framesPerTap);

        EXPECT_THAT(game.texts(), testing::IsSupersetOf({std::string(mode.name), result, best}));
        EXPECT_TRUE(game.shows(ClimbFrame::resultPose(1)));
        EXPECT_EQ(game.showsText("New Record!!"), record);
        EXPECT_EQ(game.sounds().count("sfx_applause"), record);
        EXPECT_EQ(game.device().gameNetworkLibrary.calls.size(), record ? 4 : 0);
        game.returnToMenu();
    }

    game.killAndRestart();
    const Status& status = game.kit().ggs;
    EXPECT_EQ(std::tuple(status.hscr_cls, status.hscr_acd, status.hscr_zen, status.hscr_rly),
              std::tuple(6.75, 7, 4, 2));
}

TEST(ClimbResults, AFailedClassicGameEntersNothing) {
    Climber game;
    const Leaderboard before = boardOf(game, kClassic);
    play(game, kClassic, 29);

    EXPECT_THAT(game.texts(), testing::ElementsAre("Classic", "Failed!", "Best: 10\""));
    EXPECT_TRUE(game.shows(ClimbFrame::fallen(1)));
    EXPECT_EQ(boardOf(game, kClassic), before);
    // The message tells of the standing best, not of the 29 tiles just climbed.
    EXPECT_THAT(sharedText(game), HasSubstr("I climbed 30 tiles in 10 seconds!"));
}

TEST(ClimbResults, TheFreeEditionKeepsItsButtonsAboveTheAds) {
    for (const bool paid : {false, true}) {
        Climber game({.paid = paid});
        game.runFor(6s);  // for the opening promotion to fade
        play(game, kRelay, 12);

        // y grows downwards, so 384 lies 66 units higher than 450.
        EXPECT_EQ(game.find(ThemeButton::retry).position.y, paid ? 450 : 384);
        EXPECT_EQ(game.device().ads.calls.empty(), paid);
        EXPECT_THAT(sharedText(game), HasSubstr("I climbed 12 tiles in Relay Mode!"));
    }
}

TEST(ClimbBoards, AResultStandsOnItsBoardUnderTheEditedNameAfterARestart) {
    Climber game;
    game.tapText("Your Name");
    game.pressKey("end");
    game.pressKey("backspace", 9);
    game.type("Zed");
    play(game, kClassic, 30, 8);
    game.returnToMenu();
    play(game, kZen, 92);
    game.restart();

    // Eight frames a tap give (29 * 8 - 1) / 60 = 3.85, which comes second to the 3.75 that heads
    // a new board.
    EXPECT_EQ(boardOf(game, kClassic).at(1), (LeaderboardEntry{"Zed", 3.85}));
    game.tapButton(ThemeButton::leaderboard);
    game.awaitScene();
    EXPECT_TRUE(game.shows(ClimbFrame::boardLabels[2]));
    EXPECT_TRUE(game.showsText("3.   Zed"));
    EXPECT_TRUE(game.showsText("92"));
}

TEST(ClimbBoards, TheSwitchGoesRoundTheFourBoardsAndIsRemembered) {
    Climber game;
    game.tapButton(ThemeButton::leaderboard);
    game.awaitScene();

    const char* topScores[] = {"3.75", "72", "100", "1000"};
    // Each tap falls on the label on show and leads to the next board, so the last tap, on 0,
    // leaves board 1 to be remembered.
    for (const int board : {0, 1, 2, 3, 0}) {
        EXPECT_THAT(game.texts(), Contains(topScores[board]));
        // Exactly one match shows that the rows of the board before are gone.
        EXPECT_THAT(game.texts(), Contains(EndsWith("Zigzag")).Times(1));
        game.tapButton(ClimbFrame::boardLabels[board]);
    }

    game.killAndRestart();
    game.tapButton(ThemeButton::leaderboard);
    game.awaitScene();
    EXPECT_TRUE(game.shows(ClimbFrame::boardLabels[1]));
}

}  // namespace
}  // namespace tufflo::test

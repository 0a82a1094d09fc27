/*
 * Plays each mode of the collection from the menu to the game over screen, with a score of its
 * own, and checks the music on the way. After a restart it reads the saves to see that each score
 * went to its own mode's board. The helpers depend on order: pick needs the menu and ends in the
 * play scene, where startAndEndWith takes over.
 */
#include <gmock/gmock.h>

#include "frames/park_interface.h"
#include "frames/theme.h"
#include "games/park/mode_boards.h"
#include "games/park/scenes/play_scene.h"
#include "state/player_records.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

using namespace park;
using testing::StartsWith;

constexpr std::array kNames{"Munch", "Rescue", "Parade", "Chase", "Jog", "Sprint", "Bolt"};

std::string music(Driver& game) {
    const auto& played = game.sounds().played;
    // Searches from the newest sound back to the last one that loops, which skips the effects
    // played since.
    const auto last =
        std::find_if(played.rbegin(), played.rend(), [](const auto& each) { return each.looping; });
    return last == played.rend() ? "" : last->name;
}

void pick(Driver& game, int tile) {
    game.tapButton(ThemeButton::play);
    // The seventh tile lies further down and has to be scrolled into view.
    if (tile >= 6) {
        game.swipe({0, -150});
        game.runFor(1s);
    }
    game.tapButton(ParkInterface::modeTiles[tile]);
    game.awaitScene(game.kit().settings.scngp);
}

void startAndEndWith(Driver& game, int score) {
    GameState& state = game.scene<PlayScene>().field().state;
    game.tapButton(ThemeButton::play);
    ASSERT_TRUE(game.runUntil([&] {
        game.tap(game.screen().centre());
        return state.gamestart == GameStart::running;
    }));
    EXPECT_THAT(music(game), StartsWith("bgm_gp"));
    state.curScore = score;
    state.requestGameOver();
    game.awaitScene(game.kit().settings.scngov);
}

class Collection : public testing::TestWithParam<int> {};

TEST_P(Collection, PlaysEachOfItsModesToItsMusicAndOntoItsOwnBoard) {
    Driver game({.APP_MODE = "TFLPrk", .APP_PLUS = GetParam(), .ADS_ON = false});
    const int modes = GetParam() == 0 ? 5 : 7;
    // Tile 3 scores 9003: with a number for each mode, a result on another's board shows at once.
    const auto scoreIn = [](int tile) { return 9000 + tile; };
    for (int tile = 0; tile < modes; ++tile) {
        EXPECT_EQ(music(game), "bgm_menu");
        pick(game, tile);
        EXPECT_TRUE(game.showsText(fmt::format("Tufflo {}", kNames[tile])));
        EXPECT_THAT(music(game), StartsWith("bgm_trans"));
        startAndEndWith(game, scoreIn(tile));
        game.gotoScene(game.kit().settings.scnmnu);
        game.screenshot(fmt::format("park-title-{}-{}", kNames[tile], GetParam()));
    }
    // Counted over the whole tour, since a single round need not play a second track.
    const int secondTracks = game.sounds().count("bgm_gp2") + game.sounds().count("bgm_trans2");
    EXPECT_EQ(secondTracks > 0, game.kit().switches.isPaid());

    game.killAndRestart();
    for (int tile = 0; tile < modes; ++tile) {
        const Leaderboard board = localLeaderboard(game.kit().saves, "TFLPrk", tile + 1);
        EXPECT_EQ(board[0].score, scoreIn(tile));
        // The runner-up is below 9000, so no other mode's score has got onto this board.
        EXPECT_LT(board[1].score, scoreIn(0));
        EXPECT_EQ(game.kit().saves.getSaveValue<double>(SaveKey::bestScore(kModesByBoard[tile])),
                  scoreIn(tile));
    }
}

INSTANTIATE_TEST_SUITE_P(EveryEdition, Collection, testing::Values(0, 1, 2));

}  // namespace
}  // namespace tufflo::test

#include <gmock/gmock.h>

#include "games/park/runner_bot.h"

// Whole games of the runner modes, by swipes alone.

namespace tufflo::test {
namespace {

using Spurs = RunnerBot::Spurs;

struct Play {
    std::string name;
    std::string mode;
    RunnerBot::Habits habits;
    std::string banner;  ///< what ends the game; none for a crash
    int leastScore;
    int mostScore;
};

/// From the tutorial until the last bonus has been paid. Answers whether the game ended in the way meant.
bool playOnce(ParkGame& game, const Play& play) {
    game.closeTutorial();
    EXPECT_TRUE(RunnerBot(game, play.habits).play(300s));
    game.screenshot(fmt::format("{}-{}-end", play.name, game.kit().switches.APP_PLUS));
    game.runFor(2s);
    return std::ranges::all_of(std::array{"Goal!!", "Time Up!"}, [&](const char* banner) {
        return game.showsText(banner) == (play.banner == banner);
    });
}

class RunnerPlay : public testing::TestWithParam<Play> {};

TEST_P(RunnerPlay, EndsOnTheModesOwnBoardInEveryEdition) {
    const Play& play = GetParam();
    for (const int edition : {0, 1, 2}) {
        SCOPED_TRACE(edition);
        ParkGame game({.APP_MODE = play.mode, .APP_PLUS = edition},
                      {.seed = 1u + edition, .screenShape = kPhoneShapes[edition]});
        game.film(fmt::format("{}-{}-play", play.name, edition));
        // Like a person, the bot now and then runs into a wolf that it meant to dodge.
        bool endedAsMeant = playOnce(game, play);
        for (int retries = 2; !endedAsMeant && retries > 0; --retries) {
            game.gotoScene(game.kit().settings.scngp);
            endedAsMeant = playOnce(game, play);
        }
        ASSERT_TRUE(endedAsMeant);
        game.screenshot(fmt::format("{}-{}", play.name, edition));

        const int shown = game.state().curScore;
        const double score = game.finalScore();
        EXPECT_EQ(score, shown);
        EXPECT_GE(score, play.leastScore);
        EXPECT_LE(score, play.mostScore);
        EXPECT_TRUE(game.showsText(fmt::format("Best: {}", score)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    , RunnerPlay,
    testing::Values(Play{"JogUntilTheCrash", "TJog", {}, "", 150, 2000},
                    Play{"SprintWon", "TSpr", {Spurs::always}, "Goal!!", 125, 140},
                    Play{"SprintLost", "TSpr", {Spurs::never}, "Goal!!", 40, 65},
                    Play{"BoltToTheGoal", "TBlt", {Spurs::whenCharged}, "Goal!!", 900, 2000},
                    Play{"BoltOutOfTime", "TBlt", {Spurs::never}, "Time Up!", 300, 900},
                    Play{"BoltIntoAWolf", "TBlt", {.wolfAppeal = 100}, "", 16, 500}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tufflo::test

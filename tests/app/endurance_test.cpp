/*
 * Plays whole games by chance and for long, to find crashes, runs that cannot be repeated, and
 * objects that pile up. `letTheMonkeyPlay` builds a game and a `Monkey` from one seed and returns
 * the monkey's impression, which stands for the whole run when two runs are compared. The leak
 * test uses no monkey: it repeats a fixed round and compares counts taken by `census`.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/monkey.h"
#include "engine/render/picture_library.h"
#include "frames/theme.h"

namespace tufflo::test {
namespace {

// A variable that is set but holds no number makes `std::stol` throw, which fails the test; only
// an unset one gives `otherwise`.
long numberFromEnvironment(const char* name, long otherwise) {
    const char* text = std::getenv(name);
    return text ? std::stol(text) : otherwise;
}

struct Edition {
    std::string code;
    int plus;
};

// GoogleTest builds the names of the parameterized tests from this, so the output must be unique
// and hold only letters, digits and underscores: "ZG" with plus 1 gives ZG1.
std::ostream& operator<<(std::ostream& out, const Edition& edition) {
    return out << edition.code << edition.plus;
}

std::vector<Edition> everyEdition() {
    std::vector<Edition> editions;
    for (const GameMode& mode : kGameModes) {
        if (mode.program.empty()) continue;
        const int count = mode.family == kParkFamily ? 3 : 2;
        for (int plus = 0; plus < count; ++plus) editions.push_back({std::string(mode.code), plus});
    }
    return editions;
}

/// The seed also chooses the phone.
std::size_t letTheMonkeyPlay(const Edition& edition, std::uint64_t seed, long frames) {
    constexpr std::array kShapes{Vec2{480, 320}, Vec2{568, 320}, Vec2{480, 360}};
    constexpr std::array kPlatforms{Platform::iPhone, Platform::android, Platform::gnuLinux};
    // Adding `plus` lets editions of one mode draw different phones from the same seed. The braces
    // below evaluate in order, so the shape is drawn before the platform.
    Random random(seed + edition.plus);
    Driver game({.APP_MODE = edition.code, .APP_PLUS = edition.plus},
                {.seed = seed, .screenShape = random.pick(kShapes), .platform = random.pick(kPlatforms)});
    EXPECT_FALSE(game.printed("Cannot read the sound")) << "a sound is missing from the assets";
    Monkey monkey(game, seed);
    monkey.play(frames);
    return monkey.impression();
}

class EveryEdition : public testing::TestWithParam<Edition> {};

// TUFFLO_MONKEY_SEED and TUFFLO_MONKEY_FRAMES make it another run, or a longer one.
TEST_P(EveryEdition, SurvivesAMonkey) {
    const long seed = numberFromEnvironment("TUFFLO_MONKEY_SEED", 1);
    // Said first, since a sanitizer's report ends the process.
    std::cout << "TUFFLO_MONKEY_SEED=" << seed << std::endl;
    letTheMonkeyPlay(GetParam(), seed, numberFromEnvironment("TUFFLO_MONKEY_FRAMES", 3000));
}

INSTANTIATE_TEST_SUITE_P(, EveryEdition, testing::ValuesIn(everyEdition()),
                         testing::PrintToStringParamName());

class EveryFamily : public testing::TestWithParam<Edition> {};

TEST_P(EveryFamily, PlaysTheSameGameFromTheSameSeed) {
    constexpr long kFrames = 2000;
    const std::size_t first = letTheMonkeyPlay(GetParam(), 7, kFrames);
    EXPECT_EQ(letTheMonkeyPlay(GetParam(), 7, kFrames), first);
    // Guards the check above, which an impression that ignored the play would pass as well.
    EXPECT_NE(letTheMonkeyPlay(GetParam(), 8, kFrames), first);
}

/// Nodes, timers, listeners and textures.
std::array<int, 4> census(Stage& stage) {
    int nodes = 0;
    stage.root().forEachDescendant([&](Node&) { ++nodes; });
    const int listeners = stage.onFrame.listenerCount() + stage.touches().onAny.listenerCount() +
                          stage.touches().onUnclaimed.listenerCount() +
                          stage.keyboard().onKey.listenerCount() + stage.keyboard().onText.listenerCount();
    return {nodes, stage.timeline().activeCount(), listeners, stage.pictures().count()};
}

TEST_P(EveryFamily, LeavesNothingBehindAfterTwoHundredRounds) {
    Driver game({.APP_MODE = GetParam().code, .ADS_ON = false});
    const Settings& settings = game.kit().settings;
    const auto playRound = [&] {
        game.gotoScene(settings.scngp);
        if (game.shows(ThemeButton::play)) game.tapButton(ThemeButton::play);
        game.tap(game.screen().centre());
        game.step(20);
        // The flap game shows its results in its play scene.
        game.gotoScene(game.kit().switches.family() == kFlapFamily ? settings.scnldb : settings.scngov);
        // Each round ends in the same scene, so that the counts can be compared.
        game.gotoScene(settings.scnmnu);
    };

    playRound();
    playRound();
    // Two rounds come first, so that what is loaded once and then kept is already counted. After
    // that, a single node left behind per round would show as 198 too many.
    const auto afterTheSecond = census(game.stage());
    for (int round = 3; round <= 200; ++round) playRound();
    EXPECT_EQ(census(game.stage()), afterTheSecond);
}

INSTANTIATE_TEST_SUITE_P(, EveryFamily, testing::Values(Edition{"TRsc"}, Edition{"ZScl"}, Edition{"ZG"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace tufflo::test

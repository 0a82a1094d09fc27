/*
 * Checks, for each phone shape, that the counters, the pause button, the monkeys and the marks of
 * lost lives lie wholly on the screen and do not overlap. The test collects their bounds while it
 * takes the game from tutorial through play and pause to its end, and compares them all at the
 * finish.
 */
#include <gmock/gmock.h>

#include "frames/park_sprites.h"
#include "games/park/rescue_game.h"

namespace tufflo::test {
namespace {

using namespace park;

/// The clear border around the drawing in the frames of the monkeys, the marks and the buttons.
constexpr float kPictureMargin = 8;
/// A line of text is a little taller than its figures.
constexpr float kTextMargin = 1;

// The parameter is the screen's shape. Each shape runs as a test of its own, so a failed `ASSERT`
// ends only that one.
class RescueScreens : public testing::TestWithParam<Vec2> {};

TEST_P(RescueScreens, KeepTheCountersInSightAndClearOfTheMonkeysAndOfOneAnother) {
    const Vec2 shape = GetParam();
    const auto picture = [&](std::string_view moment) {
        return fmt::format("rescue-{}-{}x{}", moment, shape.x, shape.y);
    };
    ParkGame game({}, {.screenShape = shape});
    game.screenshot(picture("tutorial"));
    game.closeTutorial();
    auto& rescue = game.mode<RescueMode>();
    rescue.waves.cntWave = std::numeric_limits<int>::max();
    // A two-digit wave and a four-digit score make the counters wide, which is when they are
    // likeliest to collide.
    rescue.waves.curWave = 40;
    game.state().curScore = 1234;
    for (const Cell cell : {Cell{8, 6}, Cell{12, 9}}) rescue.spawner.spawn(WolfLook::plain, cell);
    rescue.spawner.spawn(BombSize::bombL, {10, 7});
    game.step(30);
    game.screenshot(picture("play"));

    const Hud& hud = game.field().hud;
    // The negative growth shrinks each rectangle by its empty border, so that only what is drawn
    // counts as touching.
    std::vector<std::pair<std::string, Rect>> places{
        {"pause", game.find(ThemeButton::pause).screenBounds().grown(-kPictureMargin)},
        {"wave", hud.textInd1.screenBounds().grown(-kTextMargin)},
        {"score", hud.textScore.screenBounds().grown(-kTextMargin)},
    };
    for (const Creature& monkey : game.field().monkeys) {
        places.emplace_back("a monkey", monkey.screenBounds().grown(-kPictureMargin));
    }
    game.tapButton(ThemeButton::pause);
    game.runFor(1s);
    game.screenshot(picture("pause"));
    game.tapButton(ThemeButton::resume);
    ASSERT_TRUE(game.runUntil([&] { return !game.kit().settings.pausing; }));

    // Ends the game without waiting for wolves. This has to come after the resume, and the marks
    // can be measured only now, since they appear as lives are lost.
    rescue.curFail = RescueRule::Fails;
    game.step(30);
    game.screenshot(picture("over"));
    const std::vector<Image*> marks = game.imagesOf(ParkEffect::lostLifeIcon);
    EXPECT_EQ(marks.size(), RescueRule::Fails);
    for (const Image* mark : marks)
        places.emplace_back("a mark", mark->screenBounds().grown(-kPictureMargin));

    // Stopping the inner loop at `place` compares each pair once and nothing with itself: three
    // counters, four monkeys and three marks make 10 places and 45 pairs.
    for (auto place = places.begin(); place != places.end(); ++place) {
        EXPECT_EQ(place->second.intersected(game.screen().visible()), place->second) << place->first;
        for (auto other = places.begin(); other != place; ++other) {
            EXPECT_FALSE(place->second.overlaps(other->second)) << place->first << " and " << other->first;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryShape, RescueScreens,
                         testing::Values(Vec2{480, 320}, Vec2{568, 320}, Vec2{480, 360}));

}  // namespace
}  // namespace tufflo::test

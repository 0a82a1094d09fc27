/*
 * Tries the kit's smaller parts one by one over a blank game: sheet buttons, the controller, the
 * pie chart, particles, the frame meter, the leaderboard view and analytics hits. Most are built
 * by their kit function straight into the game's view, then driven by touches or calls. Results
 * are read from what is drawn, from the settings or from the requests sent.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "engine/particles/particle_system.h"
#include "engine/widgets/scroll_view.h"
#include "frames/theme.h"
#include "kit/board_view.h"
#include "kit/builders.h"
#include "kit/device_calls.h"
#include "kit/particle_types.h"
#include "kit/pie_chart.h"
#include "kit/sheet_button.h"
#include "support/blank_game.h"

namespace tufflo::test {
namespace {

constexpr Vec2 kMiddle{240, 160};
constexpr Vec2 kAway{400, 300};

// Puts one button in the middle of the screen and counts its releases. The game is declared first
// because the button is built inside it.
struct SheetButtonTest : testing::Test {
    BlankGame game;
    int releases = 0;
    SheetButton& button =
        genButtonKBL(game.kit(), game.view(), ThemeButton::play, kMiddle, [this] { ++releases; });

    // Allows the scale a tiny error, as it need not return to exactly 1.
    bool atRest() const { return button.tint == kWhite && std::abs(button.scale.x - 1) < 1e-5; }
};

TEST_F(SheetButtonTest, SlidingOffIsItsOneRelease) {
    game.press(kMiddle);
    EXPECT_FALSE(atRest());
    game.moveTo(kAway);
    // Leaving the button already counts as the release, so coming back and lifting must not add
    // another.
    EXPECT_EQ(releases, 1);
    game.moveTo(kMiddle);
    game.lift(kMiddle);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(atRest());
}

TEST_F(SheetButtonTest, IgnoresAFingerThatSlidesOnAndASecondFinger) {
    game.drag(kAway, kMiddle);
    EXPECT_EQ(releases, 0);

    game.press(kMiddle, 0);
    // The second finger's press and lift fall inside the first one's, and together they give one
    // release.
    game.press(kMiddle, 1);
    game.lift(kMiddle, 1);
    game.lift(kMiddle, 0);
    EXPECT_EQ(releases, 1);
    EXPECT_TRUE(atRest());
}

TEST_F(SheetButtonTest, ACancelledPressDoesNotAct) {
    game.press(kMiddle);
    // Handed straight to the engine as a cancelled touch. The button must go back to its resting
    // look without acting.
    game.engine().deliver(Touch{Touch::Phase::cancelled, kMiddle});
    EXPECT_EQ(releases, 0);
    EXPECT_TRUE(atRest());
}

TEST(SheetButtonInAList, ADragThatSoonLeavesItScrollsAndDoesNotAct) {
    BlankGame game;
    auto& list = game.view().addAt<ScrollView>(kMiddle, ScrollOptions{.size = {200, 200}});
    list.content().add<Rectangle>(Vec2{200, 2000}).anchor = {0, 0};
    int releases = 0;
    SheetButton& button =
        genButtonKBL(game.kit(), list.content(), ThemeButton::play, {100, 100}, [&releases] { ++releases; });
    // Starts 2 below the button's upper edge, so the upward drag leaves it almost at once. Outside
    // a list that would be a release; here the list takes the finger over.
    const Vec2 nearTheTop{kMiddle.x, button.screenBounds().top + 2};
    game.drag(nearTheTop, nearTheTop - Vec2{0, 100});
    EXPECT_EQ(releases, 0);
    // Up to 20 of the 100 dragged may go by before the list follows.
    EXPECT_GT(list.offset(), 80);
}

TEST(Controller, SetsTheDirectionOfTheArrowReleased) {
    BlankGame game;
    genController(game.kit(), game.view());
    // The right arrow is 40 in from the right edge at half height; the down arrow is in the bottom
    // left corner.
    game.tap({game.screen().DR - 40, game.screen().DCY});
    EXPECT_EQ(game.settings().ctrl_single, ControllerDirection::right);
    game.tap({game.screen().DL + 40, game.screen().DB - 40});
    EXPECT_EQ(game.settings().ctrl_single, ControllerDirection::down);
}

TEST(PieChart, AnUpdatedSliceIsCutToTheCircle) {
    constexpr Color kRed{1, 0, 0};
    BlankGame game;
    PieChart& chart = createPieChart(game.kit(), game.view(), {.values = {{0, kRed}}, .radius = 14});
    chart.position = kMiddle;
    // A value of 0 makes no slice at all.
    EXPECT_FALSE(chart.pieSlice);

    // Reads the colour drawn on the screen, so the cut itself is tested and not just the slice's
    // numbers.
    const auto redAt = [&](Vec2 offset) { return game.colorAt(kMiddle + offset).r > 0.9; };
    chart.updatePieChartSlice(50, kRed);
    EXPECT_TRUE(redAt({10, 0}));
    EXPECT_FALSE(redAt({-10, 0}));
    // 18 from the middle is outside the radius of 14, where an uncut slice would still show.
    EXPECT_FALSE(redAt({18, 0}));

    chart.updatePieChartSlice(100, kRed);
    // A point in the left half, 10.8 from the middle, that was empty at 50.
    EXPECT_TRUE(redAt({-10, -4}));
    chart.updatePieChartSlice(0, kRed);
    EXPECT_FALSE(redAt({10, 0}));
}

TEST(ParticleTypes, AreNamedByKindAndNumber) {
    BlankGame game;
    const Sheets& sheets = game.kit().sheets;
    ParticleSystem system;
    using enum ParkParticle;
    // Slash drops its number, while wool needs one: without it the name comes back empty, as it
    // does for melon 3 and for 9 in the last row.
    const std::pair<std::string, const char*> cases[] = {
        {genTFLPrkParticle(sheets, system, dash), "dash"},
        {genTFLPrkParticle(sheets, system, smoke, 1), "smoke1"},
        {genTFLPrkParticle(sheets, system, slash, 1), "slash"},
        {genTFLPrkParticle(sheets, system, wool, 8), "wool8"},
        {genTFLPrkParticle(sheets, system, wool), ""},
        {genTFLPrkParticle(sheets, system, melon, 3), ""},
        {genZSclParticle(sheets, system, 7), "prtc7"},
        {genZSclParticle(sheets, system, 9), ""},
    };
    for (const auto& [name, expected] : cases) {
        EXPECT_EQ(name, expected);
        // A name must lead to a particle in the system, and an empty one to none.
        EXPECT_EQ(system.find(name) != nullptr, !name.empty());
    }
}

TEST(FrameMeter, ScalesWithTheFrameTime) {
    BlankGame game;
    const FrameMeter& meter = game.kit().meter;
    game.engine().step(2 * kFrameTime);
    // FPS is the frame's length in units of kFrameTime, not a rate: a frame twice as long reads 2,
    // and FPS_Debug 60 times that.
    EXPECT_EQ(meter.FPS, 2);
    EXPECT_EQ(meter.FPS_Debug, 120);
    game.step();
    EXPECT_EQ(meter.FPS, 1);
}

TEST(BoardView, MarksEveryRowOfThePlayerAndSaysWhenThereAreNone) {
    BlankGame game({}, {.screenShape = {480, 320}});
    Kit& kit = game.kit();
    Group& rows = game.view().add<Group>();
    kit.settings.usr_name = "Ada";
    kit.saves.setSaveValue(SaveKey::board("Any", 1), Leaderboard{{"Ada", 9}, {"Bob", 8.5}, {"Ada", 7}});
    formLocalLeaderboard(kit, rows, "Any", 1);
    // Marked rows have a fill with little green in it.
    const auto isMarked = [&](const char* text) { return game.findText(text)->style().fill.g < 0.5; };
    // Stops here if a text is missing, before isMarked looks it up and uses it.
    ASSERT_THAT(game.texts(), testing::IsSupersetOf({"1.   Ada", "8.5", "7"}));
    EXPECT_TRUE(isMarked("1.   Ada"));
    EXPECT_FALSE(isMarked("8.5"));
    EXPECT_TRUE(isMarked("7"));

    // Nothing is saved under number 2, so the notice takes the place of the rows.
    formLocalLeaderboard(kit, rows, "Any", 2);
    EXPECT_TRUE(game.showsText("There are no saved highscores yet!"));
}

TEST(Analytics, AHitCarriesThePlatformsPropertyAndAnEscapedScreenName) {
    BlankGame game({.APP_MODE = "ZScl"}, {.platform = Platform::android});
    GATrack(game.kit(), "Shop&t=event");
    const HttpRequest hit = game.device().internet.requests.back();
    EXPECT_EQ(hit.method, HttpMethod::post);
    EXPECT_THAT(hit.url, testing::HasSubstr("tid=" + game.kit().switches.listing().GAID_Android));
    // Unescaped, the & would end the screen name at Shop and begin a second parameter, t.
    EXPECT_THAT(hit.url, testing::HasSubstr("cd=Shop%26t%3Devent"));
}

}  // namespace
}  // namespace tufflo::test

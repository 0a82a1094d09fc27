/*
 * Checks the geometry, pinch tracking, file and touch helpers that the prototype games share. The
 * plain functions are held against worked numbers. The touch pieces get real presses and drags
 * through a rig, and are judged by where things end up and what their handlers heard.
 */
#include <gtest/gtest.h>

#include "games/prototypes/util/geometry.h"
#include "games/prototypes/util/rotation.h"
#include "games/prototypes/util/text_and_files.h"
#include "games/prototypes/util/track_dot.h"
#include "games/prototypes/util/tracking.h"
#include "support/driver.h"

namespace tufflo::test {
namespace {

using namespace prototypes;

TEST(Geometry, CountsAnglesClockwiseAndTurnsTheShortWay) {
    // The y axis points down the screen, so {0, 5} lies below the origin at 90.
    EXPECT_FLOAT_EQ(angleOfPoint({0, 5}), 90);
    EXPECT_FLOAT_EQ(angleBetweenPoints({3, 9}, {3, 2}), 270);
    // 350 - 10 is 340, which folds to -20.
    EXPECT_EQ(smallestAngleDiff(350, 10), -20);
    EXPECT_EQ(smallestAngleDiff(10, 350), 20);
    // The exact y is 10 + 10 * sin 60 = 18.66; the result comes back whole, as 19.
    EXPECT_EQ(rotateAboutPoint({20, 10}, {10, 10}, 60, true), Vec2(15, 19));
    // Not the straight line of 1.41.
    EXPECT_EQ(getDistanceBetween({1, 1}, {2, 2}), 2);
}

TEST(Tracking, MeasuresAPinchThatTurnsThroughZero) {
    const auto place = [](std::span<TrackedPoint> points, Vec2 centre, Vec2 arm) {
        points[0].position = centre + arm;
        points[1].position = centre - arm;
        updateTracking(calcAvgCentre(points), points);
    };
    TrackedPoint points[2];
    place(points, {100, 100}, Vec2::towards(-10) * 40);
    EXPECT_EQ(calcAverageScaling(points), 1) << "nothing to compare with yet";

    // The arm turns from -10 to 20 and grows from 40 to 60, while the centre moves too and must
    // not count.
    place(points, {150, 80}, Vec2::towards(20) * 60);
    EXPECT_NEAR(calcAverageRotation(points), 30, 1e-3);
    EXPECT_NEAR(calcAverageScaling(points), 1.5, 1e-3);
}

TEST(TextAndFiles, CountsBytesAndFindsFiles) {
    // Only the a's are counted; with the b it would be 4.
    EXPECT_EQ(char_count("banana", "ab"), 3);
    EXPECT_EQ(char_count(std::nullopt, "a"), 0);

    EngineRig rig;
    // The unnamed stream closes at the end of this statement, so the file is there for the checks.
    std::ofstream(std::filesystem::path(rig.device().documentsFolder) / "note.txt") << "hello";
    EXPECT_TRUE(doesFileExist(rig.device(), "note.txt"));
    EXPECT_FALSE(doesFileExist(rig.device(), "note.txt", assetFolder()));
}

TEST(TrackDot, ForwardsItsFingerAndDoubleTapsUntilItsTargetIsGone) {
    EngineRig rig;
    auto& target = rig.root().addAt<Rectangle>({100, 100}, Vec2{200, 100});
    TrackDot* dot = nullptr;
    int heard = 0;
    target.onTouch = [&](const Touch& touch) {
        if (touch.phase == Touch::Phase::began) dot = &newTrackDot(rig.root(), target, touch);
        ++heard;
        return true;
    };

    rig.press({100, 100});
    rig.moveTo({400, 200});
    rig.lift({400, 200});
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->position, Vec2(400, 200));
    // Began reaches the target itself; the move and the lift come through the dot.
    EXPECT_EQ(heard, 3);

    int doubleTaps = 0;
    dot->onForward = [&](const TrackDot::Event& event) { doubleTaps += event.doubleTap; };
    rig.tap(*dot);
    rig.runFor(1s);
    rig.tap(*dot);
    EXPECT_EQ(doubleTaps, 0);
    rig.tap(*dot);
    EXPECT_EQ(doubleTaps, 1);

    // The dot must outlive its target and still follow the finger.
    target.remove();
    rig.drag({400, 200}, {300, 250});
    EXPECT_EQ(dot->position, Vec2(300, 250));
}

TEST(RotateObj, TurnsItsTargetWithTheFingerExceptDuringAPause) {
    Driver game({.APP_MODE = "TRsc"});
    auto& wheel = game.stage().root().addAt<Rectangle>({240, 160}, Vec2{200, 200});
    wheel.onTouch = rotateObj(game.kit(), wheel);

    // Seen from the wheel's centre, the finger goes from 135 to 225.
    game.drag({190, 210}, {190, 110});
    EXPECT_NEAR(wheel.rotation, 90, 1e-2);

    game.kit().settings.pausing = true;
    game.drag({190, 210}, {190, 110});
    EXPECT_NEAR(wheel.rotation, 90, 1e-2);
}

}  // namespace
}  // namespace tufflo::test

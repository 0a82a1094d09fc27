/*
 * Steps a colour overlay frame by frame to check its length, its colours, its pause and its fades.
 * The fixture adds the overlay to the root of a bare engine, so that stepping the rig drives it.
 */
#include "games/prototypes/test_beds/color_overlay.h"

#include <gtest/gtest.h>

#include <set>

#include "support/rig.h"

namespace tufflo::test {
namespace {

struct ColorOverlayTest : testing::Test {
    int framesToTheEnd() {
        int frames = 0;
        for (; colors.running(); ++frames) rig.step();
        return frames;
    }

    EngineRig rig;
    prototypes::ColorOverlay& colors = rig.root().add<prototypes::ColorOverlay>(rig.engine());
};

TEST_F(ColorOverlayTest, EndsOnThe299thFrameAndFadesOutInASecond) {
    colors.pause();
    colors.start();
    // Also shows that a pause made before the start does not hold the overlay back.
    EXPECT_EQ(framesToTheEnd(), 299);
    EXPECT_EQ(colors.alpha, 0.25f);
    rig.runFor(1s);
    EXPECT_EQ(colors.alpha, 0);
}

TEST_F(ColorOverlayTest, ShowsAllNineColorsAndNoneTwiceRunning) {
    constexpr int kFramesPerColor = 9;
    // Long enough for the loop below, which needs 9 + 200 * 9 = 1809 frames.
    colors.start({.duration = 10'000});
    rig.step(kFramesPerColor);
    std::set<std::tuple<float, float, float>> seen;
    for (int change = 0; change < 200; ++change) {
        const Color before = colors.fill;
        rig.step(kFramesPerColor);
        ASSERT_NE(colors.fill, before);
        seen.emplace(colors.fill.r, colors.fill.g, colors.fill.b);
    }
    EXPECT_EQ(seen.size(), 9u);
}

TEST_F(ColorOverlayTest, APauseHoldsItAndASecondStartOnlyExtendsIt) {
    colors.start();
    rig.step(100);
    colors.start({.duration = 50, .screenCoverAlpha = 1});
    colors.pause();
    const Color held = colors.fill;
    rig.step(400);
    EXPECT_EQ(colors.fill, held);
    colors.resume();
    // The 400 paused frames do not count, and a length of 50 leaves 49 steps. The alpha of 1 from
    // the second start is ignored: it stays at 0.25.
    EXPECT_EQ(framesToTheEnd(), 49);
    EXPECT_EQ(colors.alpha, 0.25f);
}

TEST_F(ColorOverlayTest, StoppedWhileFadingInItStillFadesOut) {
    colors.start();
    rig.step(20);
    colors.stop();
    rig.runFor(1s);
    EXPECT_EQ(colors.alpha, 0);
}

}  // namespace
}  // namespace tufflo::test

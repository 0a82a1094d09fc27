/*
 * Feeds the pacer simulated refresh times and checks that a steady number of steps comes out,
 * whatever the display's rate.
 */
#include "desktop/frame_pacer.h"

#include <gtest/gtest.h>

namespace tufflo::test {
namespace {

TEST(FramePacer, StepsSixtyTimesASecondOnAnyDisplay) {
    for (const int hertz : {24, 30, 50, 60, 75, 144, 240}) {
        FramePacer pacer;
        int steps = 0;
        for (int refresh = 0; refresh < hertz * 10; ++refresh) {
            pacer.pass(Millis{1s} / hertz);
            steps += pacer.takeSteps();
        }
        EXPECT_EQ(steps, 600) << hertz;
    }
}

TEST(FramePacer, SleepsWhenAheadAndForgivesAStall) {
    FramePacer pacer;
    pacer.pass(10ms);
    EXPECT_EQ(pacer.untilDue(), kFrameTime - 10ms);

    // Five seconds are far more than the cap covers, so the surplus is dropped and the second take
    // finds nothing.
    pacer.pass(5s);
    EXPECT_EQ(pacer.takeSteps(), FramePacer::kMostSteps);
    EXPECT_EQ(pacer.takeSteps(), 0);
}

}  // namespace
}  // namespace tufflo::test

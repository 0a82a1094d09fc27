/*
 * Checks timers, tweens and sprite animation against the stage's simulated clock. Each test starts
 * its work on a node or sprite, moves time on with the rig and compares the result with one worked
 * out by hand. Work is done frame by frame, at sixty frames a second, so a time that falls between
 * two frames takes effect on the later one.
 */
#include <gmock/gmock.h>

#include "engine/display/sprite.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;

class Time : public testing::Test {
protected:
    int frame() { return static_cast<int>(std::lround(rig.stage().now() / kFrameTime)); }

    // Must be declared before node, which is built from it.
    EngineRig rig;
    Group& node = rig.root().add<Group>();
};

TEST_F(Time, ARepeatingTimerDoesNotDriftAndStopsAfterItsCount) {
    std::vector<int> frames;
    node.every(
        60ms, [&] { frames.push_back(frame()); }, 5);
    rig.runFor(1s);
    // 60 ms is 3.6 frames, so the calls are due at 3.6, 7.2, 10.8, 14.4 and 18, each rounded up.
    // Counting each wait from the previous late call would give 4, 8, 12, 16, 20.
    EXPECT_THAT(frames, ElementsAre(4, 8, 11, 15, 18));
}

TEST_F(Time, ATimerStartedByATimerWaitsForTheNextFrame) {
    std::vector<int> frames;
    node.after(100ms, [&] {
        frames.push_back(frame());
        node.after(0ms, [&] { frames.push_back(frame()); });
    });
    rig.runFor(1s);
    EXPECT_THAT(frames, ElementsAre(6, 7));
}

TEST_F(Time, ATweenSetsOutAfterItsDelayAndMovesOnlyWhatItNames) {
    bool complete = false;
    node.tween({.time = 1s, .delay = 500ms, .x = 300, .onComplete = [&] { complete = true; }});
    rig.runFor(400ms);
    // Still inside the delay. The tween takes its start from here, so halfway through it x is 100
    // + 200 / 2 = 200, and y keeps its 7.
    node.position = {100, 7};

    rig.runFor(600ms);
    EXPECT_NEAR(node.position.x, 200, 0.01);
    EXPECT_FALSE(complete);
    rig.runFor(500ms);
    EXPECT_EQ(node.position, Vec2(300, 7));
    EXPECT_TRUE(complete);
}

TEST_F(Time, ACancelledTweenStaysWhereItIs) {
    Subscription tween = node.tween({.time = 1s, .alpha = 0, .onComplete = [] { FAIL(); }});
    rig.runFor(250ms);
    tween.cancel();
    rig.runFor(1s);
    EXPECT_NEAR(node.alpha, 0.75, 0.001);
}

TEST_F(Time, APauseHoldsOnlyWhatIsManaged) {
    Timeline& managed = rig.engine().transitionManager;
    node.tween({.time = 1s, .x = 100}, managed);
    node.tween({.time = 1s, .y = 100});

    rig.runFor(250ms);
    managed.pauseAll();
    rig.runFor(2s);
    managed.resumeAll();
    rig.runFor(250ms);
    // The managed tween ran for 250 ms on each side of the pause, half its second; the other ran
    // through.
    EXPECT_NEAR(node.position.x, 50, 0.01);
    EXPECT_EQ(node.position.y, 100);
}

TEST_F(Time, ASpriteLoopsPausesAndStopsOnItsLastPicture) {
    const std::vector<Region> four(4);
    auto& sprite = node.add<Sprite>(std::make_shared<const std::vector<Sequence>>(
        std::vector<Sequence>{{"walk", four, 400ms}, {"fall", four, 400ms, 1}}));
    const auto frameAfter = [&](Millis time) {
        rig.runFor(time);
        return sprite.frame();
    };

    EXPECT_EQ(frameAfter(200ms), 1);
    sprite.play();
    // Four pictures in 400 ms are 100 ms each, so 500 ms is one whole round and one picture more.
    EXPECT_EQ(frameAfter(500ms), 2);
    sprite.pause();
    EXPECT_EQ(frameAfter(200ms), 2);

    sprite.setSequence("fall");
    sprite.play();
    EXPECT_EQ(frameAfter(900ms), 4);
    EXPECT_FALSE(sprite.isPlaying());
}

}  // namespace
}  // namespace tufflo::test

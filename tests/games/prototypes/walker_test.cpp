/*
 * Runs the quest's walker over its real map, one frame at a time, and checks his speed, footing,
 * jumps and falls, then the easing of the camera's zoom. The fixture drops a fresh walker onto a
 * named place, sets his push, and steps him until a condition holds. Positions are compared at his
 * foot, with y growing downwards, so a rise is a smaller y.
 */
#include "games/prototypes/quest/walker.h"

#include <gtest/gtest.h>

#include "frames/prototypes.h"
#include "games/prototypes/quest/zoom.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

using namespace prototypes::quest;

constexpr float kTile = QuestTiles::size;

/// Level ground in the middle of a column; a fraction of a column lies towards the next.
constexpr Vec2 groundAt(double column, int row) {
    // Columns and rows count from 1: column 3, row 15 is 2.5 tiles across and 14.5 down.
    return Vec2{column - 0.5, row - 0.5} * kTile;
}

// Places on the quest's map.
constexpr Vec2 kMeadow = groundAt(3, 15);
constexpr Vec2 kFootOfHill = groundAt(15, 15);
constexpr Vec2 kHilltop = groundAt(23, 13);
constexpr Vec2 kLedge = groundAt(31, 13);
constexpr Vec2 kUnderLedge = groundAt(31, 15);

class Walking : public testing::Test {
protected:
    // Drops a new walker from 40 above the given ground and waits until he lands, so each call
    // starts without the speed or push of the one before.
    void standAt(Vec2 ground) {
        if (walker) walker->remove();
        walker = map.addSprite<Walker>(5, {1, 1});
        walker->placeAt(ground - Vec2{0, 40});
        ASSERT_TRUE(stepUntil([&] { return walker->onGround(); }));
    }

    // Moves and then animates him in each frame, as the sequence checked afterwards must match the
    // latest movement. Removed nodes are freed once, after the last frame.
    void step(int frames = 1) {
        for (; frames > 0; --frames) {
            walker->step();
            walker->animate();
        }
        rig.stage().freeRemoved();
    }

    // Asks before each frame, so nothing moves if the condition already holds, and gives up after
    // 1000 frames. The condition is asked once more at the end and must bear being repeated.
    bool stepUntil(const std::function<bool()>& done) {
        for (int frame = 0; frame < 1000 && !done(); ++frame) step();
        return done();
    }

    /// Fails if he leaves the ground on the way.
    void runTo(float x) {
        const float way = x - walker->foot().x;
        walker->push = way > 0 ? Push::right : Push::left;
        // The product turns negative once he has passed x from either side: bound from 100 to 40,
        // at 30 it is (40 - 30) * -60. He is left running, with the push still on.
        stepUntil([&] { return !walker->onGround() || (x - walker->foot().x) * way <= 0; });
        ASSERT_TRUE(walker->onGround()) << "at " << walker->foot().x;
    }

    EngineRig rig;
    // Lives in the rig's root, so the rig must be declared before it.
    TileMap& map = rig.root().add<TileMap>(std::string(QuestTiles::map), MapOptions{.wrap = {true, true}});
    Handle<Walker> walker;
};

TEST_F(Walking, SpeedsUpToJustUnderTopSpeedAndCoastsToAStand) {
    standAt(kUnderLedge);
    EXPECT_EQ(walker->foot(), kUnderLedge);

    walker->push = Push::right;
    // Ten frames from rest give about 0.1 each; 110 would make 11, but he stops gaining at 9.9.
    step(10);
    EXPECT_NEAR(walker->velocity().x, 1, 1e-4);
    EXPECT_EQ(walker->sequence(), "walkRight");
    step(100);
    EXPECT_FLOAT_EQ(walker->velocity().x, 9.9f);
    EXPECT_EQ(walker->sequence(), "runRight");

    walker->push = Push::left;
    // Long enough to brake to zero and set off to the left, hence the left-facing stand at the
    // end.
    step(50);
    walker->push = Push::none;
    step(30);
    EXPECT_EQ(walker->velocity().x, 0);
    EXPECT_EQ(walker->sequence(), "standLeft");
}

TEST_F(Walking, FollowsSlopesAndTiltsWithThem) {
    standAt(kFootOfHill);
    runTo(groundAt(16.5, 15).x);
    // Negative is anticlockwise: the hill rises to the right.
    EXPECT_NEAR(walker->rotation, -37, 2);
    runTo(kHilltop.x);
    EXPECT_FLOAT_EQ(walker->foot().y, kHilltop.y);
    EXPECT_EQ(walker->rotation, 0);

    runTo(kMeadow.x);
    EXPECT_FLOAT_EQ(walker->foot().y, kMeadow.y);
}

TEST_F(Walking, KeepsToTheBridgeOrToTheSlopeUnderIt) {
    standAt(kHilltop);
    runTo(kLedge.x);
    EXPECT_FLOAT_EQ(walker->foot().y, kLedge.y);

    standAt(kUnderLedge);
    runTo(groundAt(25.4, 13).x);
    // More than 30 below the bridge's surface, he is out of its reach and must stay on the slope.
    EXPECT_GT(walker->foot().y, kHilltop.y + 30) << "in the bridge's own tile";
    runTo(kHilltop.x);
    EXPECT_FLOAT_EQ(walker->foot().y, kHilltop.y);
}

TEST_F(Walking, SticksToGroundThatIsLessThanThirtyAway) {
    for (const float gap : {-30, -29, 29, 30}) {
        standAt(kMeadow);
        // A negative gap lifts him above the ground, a positive one sinks him into it.
        walker->moveBy({0, gap});
        step();
        const bool sticks = std::abs(gap) < 30;
        EXPECT_EQ(walker->onGround(), sticks) << gap;
        // Out of reach he keeps the exact gap, as the fall does not show in this first frame.
        EXPECT_EQ(walker->foot().y, sticks ? kMeadow.y : kMeadow.y + gap);
    }
}

TEST_F(Walking, FallsOffTheLedgeFromTheNextFrameOn) {
    standAt(kLedge);
    walker->push = Push::right;
    ASSERT_TRUE(stepUntil([&] { return !walker->onGround(); }));
    EXPECT_EQ(walker->foot().y, kLedge.y);
    step();
    EXPECT_FLOAT_EQ(walker->foot().y, kLedge.y + 0.45f);
    step(30);
    // Gaining 0.45 a frame, 31 frames would make 13.95, so the fall is held at 10.
    EXPECT_EQ(walker->velocity().y, 10);
    EXPECT_EQ(walker->sequence(), "runRight") << "a fall is no jump";
    EXPECT_TRUE(stepUntil([&] { return walker->onGround(); }));
}

TEST_F(Walking, ReachesTheTableMountainFromTheMound) {
    standAt(groundAt(35, 15));
    runTo(groundAt(40.5, 15).x);
    walker->jump();
    ASSERT_TRUE(stepUntil([&] { return walker->onGround(); }));
    EXPECT_FLOAT_EQ(walker->foot().y, groundAt(43, 14).y);
}

TEST_F(Walking, JumpsOnlyFromTheGroundAndKeepsHisSpeedTiltAndFacing) {
    standAt(kFootOfHill);
    runTo(groundAt(16.5, 15).x);
    const float tilt = walker->rotation;
    const float speed = walker->velocity().x;

    walker->jump();
    walker->push = Push::left;
    step();
    EXPECT_NEAR(walker->velocity().x, speed - 0.3, 1e-4);
    step(24);
    walker->jump();
    // He is already coming down; a second jump would show as a negative y.
    EXPECT_GT(walker->velocity().y, 0);
    EXPECT_LT(walker->velocity().x, 0);
    EXPECT_EQ(walker->rotation, tilt);
    EXPECT_EQ(walker->sequence(), "jumpRight");
}

TEST_F(Walking, RisesThroughTheBridgeAndLandsOnIt) {
    constexpr Vec2 kUnderBridge = groundAt(25.6, 13) + Vec2{0, 60};
    standAt(kUnderBridge);
    // standAt lets go of him only 20 below the bridge's surface, so make sure he settled under it
    // and not on it.
    ASSERT_GT(walker->foot().y, kHilltop.y + 30);
    walker->jump();
    step(15);
    EXPECT_FALSE(walker->onGround());
    ASSERT_TRUE(stepUntil([&] { return walker->onGround(); }));
    EXPECT_FLOAT_EQ(walker->foot().y, kHilltop.y);
}

TEST_F(Walking, DoesNotFallThroughTheLandWhereverHeComesDown) {
    // A fixed seed repeats the same jumps in every run.
    Random random(5);
    standAt(kMeadow);
    for (int jump = 0; jump < 5000; ++jump) {
        // Right is listed twice, so that he drifts across the map instead of hovering about the
        // meadow.
        walker->push = random.pick(std::array{Push::left, Push::none, Push::right, Push::right});
        step(random(40));
        walker->jump();
        const Vec2 start = walker->foot();
        // More than a tile below the meadow counts as fallen through, and ends the wait early.
        stepUntil([&] { return walker->onGround() || walker->foot().y > kMeadow.y + kTile; });
        ASSERT_TRUE(walker->onGround()) << "jumping from " << start.x << ", " << start.y;
    }
}

TEST(Zoom, DrawsBackAtOnceAndCreepsInWithoutOvershooting) {
    double zoom = kFirstZoom;
    for (int step = 0; step < 100; ++step) zoom = easedZoom(zoom, 0, {});
    EXPECT_NEAR(zoom, 0.744, 1e-9);
    // One step is enough to draw back, and the sign does not matter: -10 here and 10 below both do
    // it.
    EXPECT_NEAR(easedZoom(zoom, -10, {}), 0.45, 1e-9);
    EXPECT_NEAR(easedZoom(zoom, 10, {.frameRate = 30}), 0.6, 1e-9);
}

}  // namespace
}  // namespace tufflo::test

/*
 * Checks bodies, sensors and joints by their effect on the nodes they belong to. A fixture helper
 * adds a rectangle to the root and gives it a body in one world, and the tests run the rig's time
 * and compare positions, speeds and contacts.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "engine/physics/world.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

constexpr BodyOptions::Disc kBall{10};

class Physics : public testing::Test {
protected:
    Body& add(Vec2 place, const BodyOptions& options = {}, Vec2 size = {20, 20}) {
        return world.addBody(rig.root().addAt<Rectangle>(place, size), options);
    }

    EngineRig rig;
    World& world = rig.root().add<World>();
};

TEST_F(Physics, ABodyFallsAtThirtyUnitsToTheMetreUnlessTheWorldIsPaused) {
    const Body& ball = add({100, 0}, {.shape = kBall});
    rig.runFor(500ms);
    world.pause();
    rig.runFor(1s);
    world.start();
    rig.runFor(500ms);
    // Only the two half seconds before and after the pause count. One second at 9.8 * 30 = 294
    // units per second squared gives a speed of 294 and a fall of 147.
    EXPECT_NEAR(ball.velocity().y, 9.8 * 30, 0.1);
    EXPECT_NEAR(ball.node()->position.y, 9.8 * 30 / 2, 3);
}

TEST_F(Physics, ASensorReportsABodyThatTheGroundThenStops) {
    // With no bounce on either side the ball meets the ground once and rests. The ground's top is
    // at 200 - 10 = 190, so a ball of radius 10 ends at 180.
    Body& ball = add({100, 0}, {.shape = kBall, .bounce = 0});
    Body& sensor = add({100, 100}, {.type = BodyType::fixed, .sensor = true});
    Body& ground = add({100, 200}, {.type = BodyType::fixed, .bounce = 0}, {200, 20});
    std::vector<Body*> met;
    ball.onCollision = [&](Body& other) { met.push_back(&other); };

    rig.runFor(3s);
    EXPECT_THAT(met, testing::ElementsAre(&sensor, &ground));
    EXPECT_NEAR(ball.node()->position.y, 180, 1);
}

TEST_F(Physics, ABodyFollowsItsNodeAndEndsWithIt) {
    Body& ball = add({100, 0}, {.gravityScale = 0});
    int contacts = 0;
    ball.onCollision = [&](Body&) { ++contacts; };
    add({300, 0}, {.type = BodyType::fixed, .sensor = true});
    // A second sensor at the same place loses its node before the ball arrives. Had its body
    // stayed, there would be two contacts.
    add({300, 0}, {.type = BodyType::fixed, .sensor = true}).node()->remove();

    ball.node()->position = {300, 0};
    rig.step(3);
    EXPECT_EQ(contacts, 1);
}

TEST_F(Physics, JointsHoldUntilTheyOrOneOfTheirBodiesAreRemoved) {
    Body& hook = add({100, 50}, {.type = BodyType::fixed});
    Body& swinging = add({180, 50});
    Body& welded = add({100, 10});
    const Handle<Joint> rod = world.holdAtDistance(hook, swinging, {100, 50}, {180, 50});
    const Handle<Joint> weld = world.weld(hook, welded, {100, 30});
    const auto reach = [&] { return (swinging.node()->position - Vec2{100, 50}).length(); };

    rig.runFor(1s);
    EXPECT_NEAR(reach(), 80, 1);
    EXPECT_NEAR(welded.node()->position.y, 10, 1);

    rod->remove();
    // The rod is removed directly, while the weld has to end with one of its bodies.
    hook.node()->remove();
    rig.runFor(2s);
    EXPECT_FALSE(rod || weld);
    // Free of the rod, which held it at 80, the body can fall well beyond that distance.
    EXPECT_GT(reach(), 200);
}

TEST_F(Physics, ADragJointPullsItsBodyToTheTarget) {
    Body& box = add({100, 100});
    // The target lies higher than the box, so the joint also has to carry it against gravity.
    world.drag(box, {100, 100}, 1000)->setTarget({250, 60});
    rig.runFor(2s);
    EXPECT_LT((box.node()->position - Vec2{250, 60}).length(), 2);
}

}  // namespace
}  // namespace tufflo::test

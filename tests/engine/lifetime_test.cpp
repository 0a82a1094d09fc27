/*
 * Checks that calls the engine makes later, such as timers, tweens, sounds and touches, respect
 * the lifetime of the node they were armed with. Each row of a table arms one kind of call and
 * makes it due. Four parameterized tests run every row: with the node gone, with its scene gone,
 * with a call that removes its own node, and with a call that changes the scene. Three plain tests
 * then cover when a removed node is freed, what becomes of children added to a removed group, and
 * listeners that change a signal while it emits.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "engine/physics/world.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

constexpr Vec2 kPlace{100, 100};

/// A way in which the engine calls a node back later. `start` arms it, and `provoke` makes it due.
struct LateCall {
    const char* name;
    std::function<void(Rig&, Node&, std::function<void()> call)> start;
    // Five seconds are far more than a row needs. A 50ms timer would come due about a hundred
    // times in them, so an expected count of one also shows that the repeats have ended.
    std::function<void(Rig&)> provoke = [](Rig& rig) { rig.runFor(5s); };
};

const LateCall kLateCalls[]{
    {"timer", [](Rig&, Node& node, auto call) { node.every(50ms, call); }},
    {"managed_timer",
     [](Rig& rig, Node& node, auto call) { rig.engine().transitionManager.every(node, 50ms, call); }},
    {"tween", [](Rig&, Node& node, auto call) { node.tween({.time = 50ms, .x = 5, .onComplete = call}); }},
    {"frame_listener", [](Rig&, Node& node, auto call) { node.everyFrame(call); }},
    {"sound",
     [](Rig& rig, Node& node, auto call) {
         Audio& audio = rig.engine().audio;
         audio.play(audio.loadSound("_audTFLPrk/sfx_click.mp3"), {.onComplete = {node, call}});
     }},
    {"collision",
     [](Rig&, Node& node, auto call) {
         // The world hangs under the node's parent, so it goes when the group goes. The node's
         // lower edge starts at 100 + 20 = 120 and the bar's upper edge lies at 160 - 5 = 155,
         // which leaves a fall of 35 units before they meet.
         World& world = node.parent()->add<World>();
         world.addBody(node).onCollision = [call](Body&) { call(); };
         world.addBody(node.parent()->addAt<Rectangle>({100, 160}, Vec2{200, 10}), {.type = BodyType::fixed});
     }},
    {"alert",
     [](Rig& rig, Node& node, auto call) {
         rig.device().showAlert({.onAnswer = {node, [call](int) { call(); }}});
     },
     [](Rig& rig) {
         rig.device().answerAlert();
         rig.step();
     }},
    {"system_event",
     [](Rig& rig, Node& node, auto call) {
         rig.engine().onSystemEvent.listen(node, [call](SystemEvent) { call(); });
     },
     [](Rig& rig) {
         rig.send(SystemEvent::suspend);
         rig.send(SystemEvent::resume);
     }},
    {"touch_focus",
     [](Rig& rig, Node& node, auto call) {
         node.onTouch = [&node, call](const Touch& touch) {
             // The press already takes the focus. Without it the moves to {300, 200} and beyond
             // would miss the node, which is only 40 by 40.
             node.stage().touches().setFocus(touch, node);
             if (touch.phase == Touch::Phase::moved) call();
             return true;
         };
         rig.press(kPlace);
     },
     [](Rig& rig) {
         rig.moveTo({300, 200});
         rig.moveTo({310, 200});
         rig.lift({310, 200});
     }},
};

class LateCalls : public testing::TestWithParam<LateCall> {
protected:
    LateCalls() {
        for (const char* name : {"first", "second"}) {
            scenes.define(name, [](Stage& stage) { return std::make_unique<Scene>(stage); });
        }
        scenes.gotoScene("first");
        rig.step();
        group = &scenes.current()->add<Group>();
        node = &group->addAt<Rectangle>(kPlace, Vec2{40, 40});
    }

    /// The handler goes on to use its node and what it has captured, which the sanitizers watch.
    void startWith(const std::function<void()>& action) {
        GetParam().start(rig, *node, [this, action, captured = std::vector{1}] {
            action();
            node->alpha = 0.5f;
            calls += captured.front();
        });
    }

    EngineRig rig;
    SceneManager& scenes = rig.engine().scenes;
    Group* group;
    Node* node;
    int calls = 0;
};

TEST_P(LateCalls, DoNothingOnceTheirNodeHasGone) {
    startWith([] {});
    // The parent is removed rather than the node, so the calls have to end for a whole branch.
    group->remove();
    GetParam().provoke(rig);
    EXPECT_EQ(calls, 0);
}

TEST_P(LateCalls, DoNothingOnceTheirSceneHasGone) {
    startWith([] {});
    scenes.gotoScene("second");
    // Carries out the change at once, so the old scene is gone before the call falls due.
    scenes.serveRequests();
    GetParam().provoke(rig);
    EXPECT_EQ(calls, 0);
}

TEST_P(LateCalls, MayRemoveTheirOwnNode) {
    const Handle<Node> handle = *node;
    startWith([&] { node->remove(); });
    GetParam().provoke(rig);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(handle);
}

TEST_P(LateCalls, MayChangeTheScene) {
    startWith([&] { scenes.gotoScene("second", SceneEffect::crossFade()); });
    GetParam().provoke(rig);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(rig.sceneName(), "second");
}

INSTANTIATE_TEST_SUITE_P(, LateCalls, testing::ValuesIn(kLateCalls),
                         [](const auto& row) { return row.param.name; });

TEST(Lifetime, ARemovedNodeIsFreedOnlyAfterTheEvent) {
    EngineRig rig;
    auto token = std::make_shared<int>();
    Node& node = rig.root().addAt<Rectangle>(kPlace, Vec2{40, 40});
    node.onTouch = [&node, token](const Touch&) {
        node.remove();
        return true;
    };
    rig.press(kPlace);
    // The handler's copy of the token raised the count to 2. It is back at 1 only when the node
    // has been freed along with its handler.
    EXPECT_EQ(token.use_count(), 1);
}

TEST(Lifetime, WhatIsAddedToARemovedGroupNeverRuns) {
    EngineRig rig;
    Group& group = rig.root().add<Group>();
    group.remove();
    Group& late = group.add<Group>();
    late.after(0ms, [] { FAIL(); });
    EXPECT_FALSE(late.alive());
    rig.step(2);
}

TEST(Signal, ListenersMayAddAndCancelListeners) {
    Owner owner;
    Signal<> signal;
    std::string heard;
    Subscription first;
    Subscription second;
    first = signal.listen(owner, [&] {
        heard += "a";
        first.cancel();
        second.cancel();
        signal.listen(owner, [&] { heard += "d"; });
    });
    second = signal.listen(owner, [&] { heard += "b"; });
    signal.listen(owner, [&] { heard += "c"; });

    signal.emit();
    signal.emit();
    // The first emit gives "ac": b is cancelled before its turn, and d, added meanwhile, has to
    // wait. The second gives "cd", as a has cancelled itself.
    EXPECT_EQ(heard, "accd");
}

}  // namespace
}  // namespace tufflo::test

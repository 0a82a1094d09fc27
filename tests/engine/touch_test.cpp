/*
 * Checks which node hears a touch, and in what order. Nodes made by square() and listen() write
 * their name and the touch's phase into one shared list, and the router's onUnclaimed adds
 * "nobody" for a touch that no handler consumed. A test lays out nodes, plays fingers through the
 * rig and compares the whole list, so a call too many fails it as surely as a missing one. Nodes
 * added later lie in front.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public testing::Test {
protected:
    enum class Manner { passes, consumes, takesFocus };

    Touches() {
        router.onUnclaimed.listen(rig.root(), [this](const Touch& touch) { note("nobody", touch); });
    }

    void note(std::string_view name, const Touch& touch) {
        // Indexed by the value of touch.phase, so the order here must match that of the
        // enumerators.
        constexpr std::array kPhases{"began", "moved", "ended", "cancelled"};
        heard.push_back(fmt::format("{} {}", name, kPhases[static_cast<int>(touch.phase)]));
    }

    void listen(Node& node, const char* name, Manner manner) {
        // Keeps the name as a bare pointer and the node by reference, so both must outlive the
        // handler; the tests pass literals. The result tells the router whether the touch is
        // consumed, and a node that takes the focus consumes it too.
        node.onTouch = [=, this, &node](const Touch& touch) {
            note(name, touch);
            if (manner == Manner::takesFocus) router.setFocus(touch, node);
            return manner != Manner::passes;
        };
    }

    Node& square(Group& parent, Vec2 place, const char* name, Manner manner = Manner::consumes) {
        Node& node = parent.addAt<Rectangle>(place, Vec2{40, 40});
        listen(node, name, manner);
        return node;
    }

    EngineRig rig;
    TouchRouter& router = rig.stage().touches();
    std::vector<std::string> heard;
};

TEST_F(Touches, GoFrontToBackAndFromChildToGroupUntilConsumed) {
    square(rig.root(), {50, 50}, "bottom");
    square(rig.root(), {50, 50}, "middle");
    Group& group = rig.root().add<Group>();
    listen(group, "group", Manner::passes);
    square(group, {50, 50}, "child", Manner::passes);

    rig.press({50, 50});
    rig.lift({200, 200});
    // Nobody took the focus, so the lift is looked up by its own place, where no node lies.
    EXPECT_THAT(heard, ElementsAre("child began", "group began", "middle began", "nobody ended"));
}

TEST_F(Touches, FollowScaleAndRotationAndStopAtAContainersEdge) {
    Container& container = rig.root().addAt<Container>({100, 100}, Vec2{100, 100});
    container.rotation = 90;
    container.setScale(2);
    square(container, {50, 0}, "square");

    // Turned and doubled, the square is centred on {100, 200} and reaches from 160 to 240 down the
    // screen, while the container ends at 200. So 170 hits, and 210 is on the square but cut off.
    // {170, 100} would hit only if the rotation were ignored.
    rig.press({100, 170});
    rig.press({100, 210});
    rig.press({170, 100});
    EXPECT_THAT(heard, ElementsAre("square began", "nobody began", "nobody began"));
}

TEST_F(Touches, PassHiddenNodesUnlessTheyAskForThem) {
    Node& asking = square(rig.root(), {50, 50}, "asking");
    asking.visible = false;
    asking.touchableWhenHidden = true;
    square(rig.root(), {50, 50}, "invisible").visible = false;
    square(rig.root(), {50, 50}, "clear").alpha = 0;

    // The two squares in front are passed over, one for visible and one for its alpha, so the
    // touch gets down to the hidden one that asks.
    rig.press({50, 50});
    EXPECT_THAT(heard, ElementsAre("asking began"));
}

TEST_F(Touches, EachFingerKeepsItsOwnFocus) {
    square(rig.root(), {50, 50}, "left", Manner::takesFocus);
    square(rig.root(), {150, 50}, "right", Manner::takesFocus);

    rig.press({50, 50}, 1);
    rig.press({150, 50}, 2);
    // Each finger now acts over the other's square, yet the touch goes to the node that has its
    // focus. The lift also ends finger 1's focus, so its next press is looked up afresh.
    rig.lift({150, 50}, 1);
    rig.moveTo({50, 50}, 2);
    rig.press({300, 300}, 1);
    EXPECT_THAT(heard, ElementsAre("left began", "right began", "left ended", "right moved", "nobody began"));
}

TEST_F(Touches, OfARemovedFocusDoNotFallOnWhatLiesBelow) {
    square(rig.root(), {50, 50}, "below");
    Node& above = square(rig.root(), {50, 50}, "above", Manner::takesFocus);

    rig.press({50, 50});
    above.remove();
    // The rest of this touch is dropped: neither the square below nor onUnclaimed hears it.
    rig.lift({50, 50});
    EXPECT_THAT(heard, ElementsAre("above began"));
}

TEST_F(Touches, SkipANodeThatAnEarlierHandlerRemoved) {
    Node& below = square(rig.root(), {50, 50}, "below");
    rig.root().addAt<Rectangle>({50, 50}, Vec2{40, 40}).onTouch = [&](const Touch&) {
        // The touch is already on its way down when this node goes. Returning false lets it travel
        // on, and it must then find nobody.
        below.remove();
        return false;
    };
    rig.press({50, 50});
    EXPECT_THAT(heard, ElementsAre("nobody began"));
}

TEST_F(Touches, MakeATapOnlyWhenTheFingerStaysPut) {
    int taps = 0;
    square(rig.root(), {50, 50}, "square").onTap = [&](const Touch&) { return ++taps > 0; };
    // Both ends lie on the square, which spans 30 to 70, so it is the 30 points of movement that
    // rule out a tap, not leaving the node. The 3 points below are still a tap.
    rig.drag({35, 50}, {65, 50});
    EXPECT_EQ(taps, 0);
    rig.drag({50, 50}, {53, 50});
    EXPECT_EQ(taps, 1);
}

TEST_F(Touches, BlockingCancelsThemAndSilencesAFingerUntilItIsLifted) {
    square(rig.root(), {50, 50}, "square", Manner::takesFocus);
    rig.press({50, 50}, 1);
    router.setBlocked(true);
    // The cancellation comes within setBlocked, with no step between. Emptying the list here
    // leaves only what follows for the last check.
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("square began", "square cancelled"));

    // Finger 2 goes down during the block and is lifted after it. Its lift must stay unheard as
    // well, even by onUnclaimed.
    rig.press({50, 50}, 2);
    router.setBlocked(false);
    rig.lift({50, 50}, 1);
    rig.lift({50, 50}, 2);
    EXPECT_THAT(heard, IsEmpty());
}

}  // namespace
}  // namespace tufflo::test

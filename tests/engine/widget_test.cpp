/*
 * Plays fingers, the wheel and keys on buttons, sliders, scroll views and text fields, and checks
 * what they report or hold afterwards. The helpers put a widget around kPlace, so a touch there
 * lands on it, while {0, 0} lies off it. Button calls are gathered as words in one string, which
 * shows their order as well as their number. Scrolling and springing need time, so those tests run
 * the rig on before they read the final offset.
 */
#include <gmock/gmock.h>

#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text_field.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 kPlace{200, 150};

// Sets nothing but the frame, which is enough to give a widget its size.
Region blank(Vec2 size) {
    return {.frame = Rect::at({}, size)};
}

class Widgets : public testing::Test {
protected:
    Button& addButton(Group& parent, Vec2 place) {
        Button& button = parent.addAt<Button>(place, blank({40, 40}));
        button.onPress = [this] { heard += "press "; };
        button.onRelease = [this] { heard += "release "; };
        button.onCancel = [this] { heard += "cancel "; };
        return button;
    }

    // The content hangs from its top left corner, so the list can scroll by length less its own
    // height of 200: 100 for a length of 300.
    ScrollView& addList(float length) {
        auto& list = rig.root().addAt<ScrollView>(kPlace, ScrollOptions{.size = {200, 200}});
        list.content().add<Rectangle>(Vec2{200, length}).anchor = {0, 0};
        return list;
    }

    TextField& addField(const char* text) {
        return rig.root().addAt<TextField>(kPlace, Vec2{120, 24}, text, TextStyle{});
    }

    EngineRig rig;
    std::string heard;
};

TEST_F(Widgets, AButtonActsOnlyForTheFingerThatPressedItAndIsLiftedOnIt) {
    addButton(rig.root(), kPlace);
    // A finger that slides onto the button gives nothing; one that slides off it gives "press
    // cancel".
    rig.drag({0, 0}, kPlace);
    rig.drag(kPlace, {0, 0});
    rig.press(kPlace, 1);
    // Another finger's tap while finger 1 holds the button adds neither a press nor a release.
    rig.tap(kPlace);
    EXPECT_EQ(heard, "press cancel press ");
    rig.lift(kPlace, 1);
    EXPECT_EQ(heard, "press cancel press release ");
}

TEST_F(Widgets, ASliderFollowsTheFingerBetweenItsEndsAndReportsOnlyChanges) {
    const SliderLook look{blank({210, 24}), blank({210, 24}), blank({32, 32})};
    auto& slider = rig.root().addAt<Slider>(kPlace, look, 75);
    std::vector<int> values;
    slider.onChange = [&](int value) { values.push_back(value); };

    // The press falls where the slider already stands, at 75, so no value is reported. The height
    // of the finger does not matter once it holds the slider: {500, 0} gives 100, {510, 0} is past
    // the end and gives no change, and {0, 300} gives 0.
    rig.press(slider.screenPointOf(75));
    for (const Vec2 place : {kPlace, Vec2{500, 0}, Vec2{510, 0}, Vec2{0, 300}}) rig.moveTo(place);
    rig.lift({0, 300});
    // Starts off the slider, so reaching it changes nothing.
    rig.drag({0, 0}, kPlace);
    EXPECT_THAT(values, ElementsAre(50, 100, 0));
}

TEST_F(Widgets, AScrollViewRollsOnAfterAFlickButNotAfterTheFingerHasRested) {
    const ScrollView& list = addList(2000);
    rig.press(kPlace);
    rig.moveTo(kPlace - Vec2{0, 60});
    // The rest uses up the speed of the move, so the lift leaves the list exactly 60 on.
    rig.runFor(300ms);
    rig.lift(kPlace - Vec2{0, 60});
    rig.runFor(1s);
    EXPECT_EQ(list.offset(), 60);

    rig.drag(kPlace, kPlace - Vec2{0, 60}, 100ms);
    rig.runFor(3s);
    const float rested = list.offset();
    // The finger alone brings the list from 60 to 120; the remainder is the roll after the lift.
    EXPECT_GT(rested, 250);
    rig.runFor(1s);
    EXPECT_EQ(list.offset(), rested);
}

TEST_F(Widgets, AScrollViewSpringsBackToItsEnds) {
    const ScrollView& list = addList(300);
    rig.drag(kPlace, kPlace + Vec2{0, 100});
    EXPECT_LT(list.offset(), 0);
    rig.runFor(1s);
    EXPECT_EQ(list.offset(), 0);

    // Pulls 140 on a list that can scroll by only 100, so it has to come back to that end.
    rig.drag(kPlace, kPlace - Vec2{0, 140}, 50ms);
    rig.runFor(2s);
    EXPECT_EQ(list.offset(), 100);
}

TEST_F(Widgets, TurnsOfTheWheelAddUpAndStopAtTheEnd) {
    const ScrollView& list = addList(320);
    rig.turnWheel(kPlace, 1);
    rig.turnWheel(kPlace, 1);
    rig.runFor(1s);
    // Two turns make 96, so each is worth 48, and the second adds to the first although no time
    // was run between them. Five more would pass the end at 320 - 200 = 120.
    EXPECT_EQ(list.offset(), 96);
    rig.turnWheel(kPlace, 5);
    rig.runFor(1s);
    EXPECT_EQ(list.offset(), 120);
}

TEST_F(Widgets, ADragThatStartsOnAButtonScrollsInsteadOfPressingIt) {
    ScrollView& list = addList(2000);
    // The list's top left corner is at {100, 50}, which puts the button's centre on kPlace.
    addButton(list.content(), {100, 100});
    // A few points of movement still count as a press. The longer drag below is taken over by the
    // list, which cancels the button.
    rig.drag(kPlace, kPlace + Vec2{2, 3});
    rig.drag(kPlace, kPlace - Vec2{0, 80});
    EXPECT_EQ(heard, "press release press cancel ");
    EXPECT_GT(list.offset(), 60);
}

TEST_F(Widgets, ATextFieldEditsWholeCharactersAtItsCaret) {
    TextField& field = addField("Zoë");
    rig.type("ignored");
    rig.tap(field);
    rig.type("羊!");
    // Moves the caret back over "!" and the three-byte "羊" to stand behind "ë", which backspace
    // must remove whole, not byte by byte.
    rig.pressKey("left", 2);
    rig.pressKey("backspace");
    rig.type("é");
    EXPECT_EQ(field.text(), "Zoé羊!");

    rig.pressKey("delete");
    rig.pressKey("home");
    // At the start there is nothing to remove, so the text stays as it is.
    rig.pressKey("backspace");
    rig.type("¡");
    EXPECT_EQ(field.text(), "¡Zoé!");
}

TEST_F(Widgets, ATextFieldsHandlerMaySetAnEditBack) {
    TextField& field = addField("abc");
    field.onEdit = [&](TextField::Phase) {
        // size() counts bytes: "abéc" has 5, so the edit is undone. The text set here is 3 long
        // and would not set this off again.
        if (field.text().size() > 3) field.setText("abc");
    };
    rig.tap(field);
    rig.pressKey("left");
    rig.type("é");
    rig.pressKey("backspace");
    // The caret is back behind "b", where it stood before the edit, so backspace removes that
    // letter.
    EXPECT_EQ(field.text(), "ac");
}

TEST_F(Widgets, ATextFieldLosesTheFocusToATouchElsewhereAndWhenItIsHidden) {
    using enum TextField::Phase;
    TextField& field = addField("");
    std::vector<TextField::Phase> phases;
    field.onEdit = [&](TextField::Phase phase) { phases.push_back(phase); };

    rig.tap(field);
    rig.type("a");
    rig.pressKey("return");
    // Return submits but keeps the focus; it is this touch elsewhere that ends the editing.
    rig.tap({0, 0});
    rig.tap(field);
    field.visible = false;
    // The field is hidden without a touch or a key, and the end must be reported by the next step.
    rig.step();
    EXPECT_THAT(phases, ElementsAre(began, editing, submitted, ended, began, ended));
}

}  // namespace
}  // namespace tufflo::test

/*
 * Edits one line of text with a caret kept as a byte index, which must lie between whole
 * characters. Keys and typed text arrive through listeners on the stage's keyboard and count only
 * with the focus. They pass through replace(), which changes the label, places the caret and then
 * raises the event. moveCaret() has to follow a change of the text, because it also fits the shade
 * to it.
 */
#include "engine/widgets/text_field.h"

#include "engine/core/utf8.h"
#include "engine/display/stage.h"
#include "engine/render/typeface.h"

namespace tufflo {
namespace {

constexpr Color kShade = kBlack.withAlpha(0.3f);
constexpr float kMargin = 8;
constexpr float kCaretWidth = 2;
constexpr Millis kBlinkTime = 500ms;

}  // namespace

TextField::TextField(Stage& stage, Vec2 size, std::string_view text, const TextStyle& style)
    : Group(stage),
      leastSize_(size),
      shade_(add<Rectangle>(size, kClear)),
      label_(add<Text>(text, style)),
      caret_(add<Rectangle>(Vec2{kCaretWidth, style.size}, style.fill)) {
    moveCaret(text.size());

    onTouch = [this](const Touch& touch) {
        if (touch.phase != Touch::Phase::began) return false;
        this->stage().touches().setFocus(touch, *this);
        // The touch that brings the focus puts the caret at the end; only later ones place it by
        // position.
        moveCaret(focused_ ? indexNearest(fromScreen(touch.position).x) : this->text().size());
        setFocused(true);
        return true;
    };
    stage.touches().onAny.listen(*this, [this](const Touch& touch) {
        if (touch.phase == Touch::Phase::began && !screenBounds().contains(touch.position)) setFocused(false);
    });
    stage.keyboard().onKey.listen(*this, [this](const Key& key) {
        if (focused_ && key.phase == Key::Phase::down) press(key);
    });
    stage.keyboard().onText.listen(*this, [this](std::string_view typed) {
        if (focused_) replace(caretIndex_, caretIndex_, typed);
    });
    everyFrame([this] {
        if (!shown()) setFocused(false);
        blink();
    });
}

// The caret keeps its distance from the end, so an edit that is set back leaves it where it was.
void TextField::setText(std::string_view text) {
    // With the caret at 3 in "hello" the tail is 2, so a new text of 6 bytes puts it at 4. A text
    // shorter than the tail puts it at 0.
    const std::size_t tail = std::min(this->text().size() - caretIndex_, text.size());
    label_.setText(text);
    moveCaret(cutAtCharacter(text, text.size() - tail).size());
}

void TextField::setFocused(bool focused) {
    // The new state is stored before onEdit runs, so a handler that asks for the same state again
    // ends here.
    if (std::exchange(focused_, focused) == focused) return;
    shade_.fill = focused ? kShade : kClear;
    blink();
    callCopyOf(onEdit, focused ? Phase::began : Phase::ended);
}

void TextField::press(const Key& key) {
    if (key.name == "backspace") replace(before(caretIndex_), caretIndex_, "");
    if (key.name == "delete") replace(caretIndex_, behind(caretIndex_), "");
    if (key.name == "left") moveCaret(before(caretIndex_));
    if (key.name == "right") moveCaret(behind(caretIndex_));
    if (key.name == "home") moveCaret(0);
    if (key.name == "end") moveCaret(text().size());
    if (key.name == "return") callCopyOf(onEdit, Phase::submitted);
    if (key.name == "escape") setFocused(false);
}

void TextField::replace(std::size_t from, std::size_t to, std::string_view replacement) {
    // Backspace at the start and delete at the end come here as an empty range, and raise no
    // event.
    if (from == to && replacement.empty()) return;
    label_.setText(std::string(text()).replace(from, to - from, replacement));
    moveCaret(from + replacement.size());
    // Last, since the handler may call setText(), which works from the caret's new place.
    callCopyOf(onEdit, Phase::editing);
}

void TextField::moveCaret(std::size_t index) {
    caretIndex_ = index;
    // Restarts the blinking, so the caret is visible right after a move.
    caretMovedAt_ = stage().now();
    caret_.position.x = offsetOf(index);
    shade_.setSize(
        {std::max(leastSize_.x, label_.extent().x + 2 * kMargin), std::max(leastSize_.y, label_.extent().y)});
    blink();
}

float TextField::offsetOf(std::size_t index) const {
    // The label is centred, so its text starts half its width to the left.
    float offset = -label_.extent().x / 2;
    for (std::string_view start = std::string_view(text()).substr(0, index); !start.empty();) {
        // takeCharacter() also removes the character from start, which is what ends the loop.
        offset += stage().typeface().advance(takeCharacter(start)) * label_.style().size;
    }
    return offset;
}

std::size_t TextField::indexNearest(float offset) const {
    std::size_t index = 0;
    // A character is passed once the touch is beyond its middle: if it spans 10 to 20, a touch at
    // 14 stays before it and one at 16 goes behind.
    while (index < text().size() && (offsetOf(index) + offsetOf(behind(index))) / 2 < offset) {
        index = behind(index);
    }
    return index;
}

std::size_t TextField::before(std::size_t index) const {
    // One byte back may fall inside a character, and the cut then goes to its start: from 3,
    // behind a two-byte character, it gives 1. The test for 0 keeps the unsigned index from
    // wrapping round.
    return index == 0 ? 0 : cutAtCharacter(text(), index - 1).size();
}

std::size_t TextField::behind(std::size_t index) const {
    std::string_view rest = std::string_view(text()).substr(index);
    if (!rest.empty()) takeCharacter(rest);
    return text().size() - rest.size();
}

void TextField::blink() {
    // Even half seconds show the caret: 700 ms after a move gives 1 and hides it, 1200 ms gives 2
    // and shows it.
    caret_.visible = focused_ && static_cast<int>((stage().now() - caretMovedAt_) / kBlinkTime) % 2 == 0;
}

}  // namespace tufflo

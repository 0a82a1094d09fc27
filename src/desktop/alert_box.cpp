/*
 * Lays out an alert as a column of title, message and buttons, and passes the chosen button's
 * index to the alert's callback. Each part takes the height used so far and returns the new one;
 * the total then centres the column, sizes the plate and scales the box. Buttons and keys both end
 * in answer.
 */
#include "desktop/alert_box.h"

#include "engine/display/shapes.h"
#include "engine/display/stage.h"
#include "engine/display/text.h"
#include "engine/widgets/button.h"

namespace tufflo {
namespace {

constexpr Color kInk{0.23f, 0.14f, 0.25f};
constexpr Color kPaper{1, 0.95f, 0.82f};
constexpr Color kButtonGreen{0.37f, 0.82f, 0.31f};
constexpr Color kPressedTint{0.8f, 0.8f, 0.8f};

constexpr float kInnerWidth = 240;
constexpr float kMargin = 16;
constexpr float kGap = 8;
constexpr float kButtonHeight = 32;
constexpr int kMostButtonsInARow = 2;

RoundedRectangle& addPlate(Group& parent, Vec2 size, float cornerRadius, Color fill) {
    auto& plate = parent.add<RoundedRectangle>(size, cornerRadius, fill);
    plate.stroke = kInk;
    plate.strokeWidth = 2.5f;
    return plate;
}

}  // namespace

AlertBox::AlertBox(Stage& stage, Alert alert) : Group(stage), alert_(std::move(alert)) {
    const ScreenMetrics& screen = stage.screen();
    position = screen.centre();
    add<Rectangle>(screen.visible().size(), kBlack.withAlpha(0.5f));
    swallowTouches();

    Group& box = add<Group>();
    Group& card = box.add<Group>();
    float height = addText(card, 0, alert_.title, 20);
    height = addText(card, height, alert_.message, 14);
    height = addButtons(card, height + kGap);
    card.position.y = -height / 2;
    // The plate can be sized only once text and buttons are measured, so it is added last and
    // moved behind the card.
    addPlate(box, {kInnerWidth + 2 * kMargin, height + 2 * kMargin}, kMargin, kPaper).toBack();

    // With a DDH of 320 and a height of 400 the box shrinks to 320 / 448, about 0.71; a box that
    // fits is not enlarged.
    const float fit = std::min(1.0f, screen.DDH / (height + 3 * kMargin));
    box.setScale(0.85f * fit);
    box.tween({.time = 120ms, .easing = easing::outQuad, .scale = Vec2{fit, fit}});

    stage.keyboard().onKey.listen(*this, [this](const Key& key) {
        const bool dismisses =
            key.phase == Key::Phase::down && (key.name == "return" || key.name == "escape");
        if (dismisses && alert_.buttons.size() == 1) answer(0);
    });
}

float AlertBox::addText(Group& card, float top, const std::string& text, float size) {
    // An empty text takes no room, not even the gap.
    if (text.empty()) return top;
    const TextStyle style{.size = size, .fill = kInk, .align = Align::center, .width = kInnerWidth};
    Text& lines = card.addAt<Text>({0, top}, text, style);
    lines.anchor.y = 0;
    return top + lines.size().y + kGap;
}

float AlertBox::addButtons(Group& card, float top) {
    const auto count = static_cast<int>(alert_.buttons.size());
    const int columns = count <= kMostButtonsInARow ? count : 1;
    float bottom = top;
    for (int index = 0; index < count; ++index) {
        // The added gap makes up for the last column needing none after it: two buttons get a
        // pitch of 124 and a width of 116, spanning -120 to -4 and 4 to 120. Three or more stack
        // at the full 240.
        const Vec2 pitch{(kInnerWidth + kGap) / columns, kButtonHeight + kGap};
        const Vec2 corner = Vec2{-kInnerWidth / 2, top} + pitch * Vec2{index % columns, index / columns};
        const Rect area = Rect::at(corner, pitch - Vec2{kGap, kGap});
        addButton(card, area, index);
        bottom = area.bottom;
    }
    return bottom;
}

void AlertBox::addButton(Group& card, const Rect& area, int index) {
    Button& button = card.addAt<Button>(area.centre());
    addPlate(button, area.size(), 10, kButtonGreen);
    const TextStyle style{.size = 16, .emboss = Emboss{kInk, kInk}};
    button.add<Text>(alert_.buttons[index], style).shrinkToFit(area.width() - 2 * kGap);

    button.onPress = [&button] { button.tint = kPressedTint; };
    button.onCancel = [&button] { button.tint = kWhite; };
    button.onRelease = [this, index] { answer(index); };
}

void AlertBox::answer(int index) {
    // The callback is read from this object after remove(), so removal must not destroy the box at
    // once.
    remove();
    alert_.onAnswer(index);
}

}  // namespace tufflo

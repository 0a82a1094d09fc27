#include "kit/overlay/side_menu.h"

#include <utility>

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

// In the board's own space, where it stands upright with its left edge off the screen.
constexpr float kColumnX = 11;
constexpr float kColumnLength = 280;
constexpr Vec2 kLevelTextBelow{kColumnX, 148};
constexpr Vec2 kLevelTextOnEdge{kColumnX + 45, 0};

float lengthOf(const Node& button) {
    return button.bounds().height() * button.scale.y;
}

}  // namespace

SideMenu::SideMenu(Stage& stage, Kit& kit)
    : Group(stage),
      kit_(kit),
      buttons_(add<Group>()),
      levelText_(addLabel(kit, *this, std::to_string(kit.settings.clv), 24, kLevelTextBelow)) {
    genImageKBL(kit, *this, ThemeFrame::sideMenu).toBack();

    const ScreenMetrics& screen = kit.screen;
    if (kit.settings.orient == Orientation::landscape) {
        hiddenAt_ = {screen.DL - 86, screen.DCY};
        shownAt_ = {screen.DL + 26, screen.DCY};
    } else {
        // The free edition leaves room for a banner.
        hiddenAt_ = {screen.DCX, screen.DT - 80};
        shownAt_ = {screen.DCX, screen.DT + (kit.switches.isPaid() ? 20 : 74)};
        rotation = 90;
        levelText_.position = kLevelTextOnEdge;
    }
    position = hiddenAt_;
    visible = false;
    levelText_.rotation = -rotation;
}

Button& SideMenu::addButton(const SheetFrame& frame, float scale, std::function<void()> action) {
    Button& added = addOverlayButton(kit_, buttons_, {.frame = frame, .scale = scale}, std::move(action));
    added.rotation = -rotation;

    float spare = kColumnLength;
    for (const auto& button : buttons_.children()) spare -= lengthOf(*button);
    const float gap = spare / static_cast<float>(buttons_.children().size() + 1);

    // Turned, the board's top is on the right, and the buttons are still to read from the left.
    const float onward = rotation == 0 ? 1 : -1;
    float reached = -kColumnLength / 2;
    for (const auto& button : buttons_.children()) {
        button->position = {kColumnX, onward * (reached + gap + lengthOf(*button) / 2)};
        reached += gap + lengthOf(*button);
    }
    return added;
}

void SideMenu::slideTo(Vec2 place) {
    kit_.click();
    slide_.cancel();
    visible = true;
    // Beyond the edge it would still show on a stage that has been moved.
    slide_ =
        tween({.time = 150ms, .position = place, .onComplete = [this] { visible = position != hiddenAt_; }});
}

}  // namespace tufflo

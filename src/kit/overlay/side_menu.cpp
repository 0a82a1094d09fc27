#include "kit/overlay/side_menu.h"

#include <algorithm>
#include <utility>

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

// In the board's own space, where it stands upright with its left edge off the screen. Turned for a portrait
// screen, its top is on the right.
constexpr float kColumnX = 11;
constexpr float kColumnLength = 280;
constexpr float kSmall = 0.75f;
constexpr Vec2 kLevelTextBelow{kColumnX, 148};
// Further down the column it would leave the board: under the buttons, on the board's edge, instead.
constexpr Vec2 kLevelTextOnEdge{kColumnX + 40, 0};
// Turned, resume and restart move towards the board's top, the restart button beyond the resume button.
constexpr float kResumeLift = 10;
constexpr float kRestartAboveResume = 60;

float lengthOf(const Node& button) {
    return button.bounds().height() * button.scale.y;
}

}  // namespace

SideMenu::SideMenu(Stage& stage, Kit& kit)
    : Group(stage),
      kit_(kit),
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

void SideMenu::addButtons(const PauseActions& actions) {
    restart_ = &addButton(ThemeButton::restart, kSmall, actions.restart);
    Button& resume = addButton(ThemeButton::resume, 1, actions.resume);
    menu_ = &addButton(ThemeButton::menu, kSmall, actions.menu);
    std::vector<Button*> column{restart_, &resume, menu_};
    if (actions.help) column.push_back(&addButton(ThemeButton::help, 1, actions.help));
    if (actions.settings) column.push_back(&addButton(ThemeButton::settings, 1, actions.settings));
    spread(column);

    if (rotation != 0) {
        // As far as the column reaches: a full board leaves the restart button no room to go further.
        const float columnStart = -kColumnLength / 2;
        const float room = resume.position.y - kRestartAboveResume - lengthOf(*restart_) / 2 - columnStart;
        resume.position.y -= std::min(kResumeLift, room);
        restart_->position.y = resume.position.y - kRestartAboveResume;
    }
    next_ = &addButton(ThemeButton::next, 1, actions.next);
    next_->position = restart_->position;
    next_->visible = false;
}

std::vector<Button*> SideMenu::resultButtons() const {
    if (!restart_) return {};
    return {restart_, menu_, next_};
}

Button& SideMenu::addButton(const SheetFrame& frame, float scale, std::function<void()> action) {
    Button& added = addOverlayButton(kit_, *this, {.frame = frame, .scale = scale}, std::move(action));
    added.rotation = -rotation;
    return added;
}

void SideMenu::spread(const std::vector<Button*>& column) {
    float spare = kColumnLength;
    for (const Button* button : column) spare -= lengthOf(*button);
    const float gap = spare / static_cast<float>(column.size() + 1);

    float reached = -kColumnLength / 2;
    for (Button* button : column) {
        button->position = {kColumnX, reached + gap + lengthOf(*button) / 2};
        reached += gap + lengthOf(*button);
    }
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

#include "games/park/field/hud.h"

#include "frames/park_interface.h"
#include "frames/park_sprites.h"
#include "kit/button_effects.h"
#include "kit/kit.h"
#include "kit/sheet_button.h"

namespace tufflo::park {
namespace {

constexpr Vec2 kCornerInset{-8, 24};
// The clock's digits reach lower than 20 below its middle, where the score would cover them.
constexpr float kScoreBelowClock = 36;

constexpr float kLifeIconScale = 0.8f;
constexpr float kLifeIconPitch = 92;
/// The middle icon; right of the centre, to keep the row clear of the monkeys on a narrow screen.
constexpr Vec2 kLifeIconsFromTopCentre{24, 26};

constexpr Vec2 kSmall{0.25, 0.25};
constexpr float kFaint = 0.85f;

constexpr Millis kStartSlide = 750ms;
constexpr float kStartAboveCentre = 60;
// From the middle. The hint's arrows reach the edges of its frame: 160 to the right of a centred text, they
// would cover the text's end, and the clock on a narrow screen.
constexpr float kStartOffset = -32;
constexpr float kHintOffset = 148;
/// Far enough beyond an edge of the screen to hide the widest and the tallest of the texts.
constexpr float kOutOfSight = 260;

/// Shows a text at its full size, whatever it was in the middle of.
void bringBack(Text& text, Subscription& shrinking) {
    shrinking.cancel();
    text.visible = true;
    text.alpha = 1;
    text.setScale(1);
    objEase(text);
}

Subscription shrinkAway(Text& text, Millis time) {
    return text.tween({.time = time, .delay = 500ms, .scale = kSmall, .alpha = kFaint, .onComplete = [&text] {
                           text.visible = false;
                       }});
}

}  // namespace

Hud::Hud(Stage& stage, Kit& kit, Group& fx, bool showsClock)
    : Group(stage),
      kit_(kit),
      textTime(addText("0", 40)),
      textScore(addText("0", 30)),
      textInd1(addHiddenText("0", 18)),
      textPopUp(addHiddenText("", 30)),
      textCombo(addHiddenText("", 20)),
      textTimeUp(addHiddenText("", 48)),
      textStart(addHiddenText("Swipe to start!", 32)),
      imgStart(genImageKBL(kit, fx, ParkInterface::swipeHint)) {
    const ScreenMetrics& screen = stage.screen();
    textTime.visible = showsClock;
    textTime.anchor = textScore.anchor = {1, 0.5};
    textTime.position = Vec2{screen.DR, screen.DT} + kCornerInset;
    textScore.position = textTime.position + Vec2{0, kScoreBelowClock};
    imgStart.visible = false;

    Vec2 place = Vec2{screen.DCX - kLifeIconPitch, screen.DT} + kLifeIconsFromTopCentre;
    for (Image*& icon : failIcons) {
        icon = &genImageKBL(kit, *this, ParkEffect::lostLifeIcon, place);
        icon->setScale(kLifeIconScale);
        icon->visible = false;
        place.x += kLifeIconPitch;
    }
}

Text& Hud::addText(std::string_view text, float size) {
    return add<Text>(text, kit_.embossed(size));
}

Text& Hud::addHiddenText(std::string_view text, float size) {
    Text& added = addText(text, size);
    added.visible = false;
    return added;
}

void Hud::hoverOver(Vec2 player) {
    textPopUp.position = player - Vec2{0, 50};
    textCombo.position = player - Vec2{0, 30};
}

void Hud::popUp(std::string_view text) {
    textPopUp.setText(text);
    bringBack(textPopUp, popUpShrinking_);
    popUpShrinking_ = shrinkAway(textPopUp, 450ms);
}

void Hud::showCombo(int length) {
    textCombo.setText(fmt::format("Combo {}", length));
    bringBack(textCombo, comboShrinking_);
}

void Hud::popCombo() {
    if (textCombo.visible && !comboShrinking_.active()) comboShrinking_ = shrinkAway(textCombo, 150ms);
}

void Hud::flyBonus(int points, Vec2 player, std::function<void()> onArrival) {
    Text& textBonus = addText(fmt::format("Bonus: {}", points), 25);
    textBonus.position = player - Vec2{0, 50};
    textBonus.alpha = kFaint;
    textBonus.tween({.time = 1000ms, .position = stage().screen().centre() - Vec2{0, 70}, .alpha = 1});
    textBonus.tween({.time = 500ms,
                     .delay = 1000ms,
                     .position = textScore.transform()(textScore.bounds().centre()),
                     .scale = kSmall,
                     .alpha = kFaint,
                     .onComplete = [&textBonus, onArrival = std::move(onArrival)] {
                         textBonus.remove();
                         onArrival();
                     }});
}

void Hud::showStart() {
    const auto slideIn = [&](Node& node, float offset) {
        const Vec2 place = stage().screen().centre() + Vec2{offset, -kStartAboveCentre};
        node.visible = true;
        node.position = {stage().screen().DL - kOutOfSight + offset, place.y};
        return node.tween({.time = kStartSlide, .position = place});
    };
    startSliding_ = {slideIn(textStart, kStartOffset), slideIn(imgStart, kHintOffset)};
}

void Hud::dismissStart() {
    for (Subscription& sliding : startSliding_) sliding.cancel();
    for (Node* node : std::initializer_list<Node*>{&textStart, &imgStart}) {
        node->tween({.time = kStartSlide, .y = node->position.y - kOutOfSight, .alpha = 0});
    }
}

void Hud::showTimeUp(std::string_view text) {
    const ScreenMetrics& screen = stage().screen();
    textTimeUp.setText(text);
    textTimeUp.visible = true;
    textTimeUp.position = {screen.DCX, screen.DT - textTimeUp.size().y};
    textTimeUp.tween({.time = 1000ms, .y = screen.DCY});
}

void Hud::showLostLives(int count) {
    for (int life = 0; life < std::min(count, kLives); ++life) {
        Image& icon = *failIcons[life];
        if (std::exchange(icon.visible, true)) continue;
        icon.tween({.time = 100ms, .scale = Vec2{1.75, 1.75}, .alpha = 0.75});
        icon.tween(
            {.time = 100ms, .delay = 100ms, .scale = Vec2{kLifeIconScale, kLifeIconScale}, .alpha = 1});
    }
}

}  // namespace tufflo::park

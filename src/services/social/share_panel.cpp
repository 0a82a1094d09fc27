#include "services/social/share_panel.h"

#include "frames/theme.h"
#include "kit/builders.h"
#include "kit/kit.h"
#include "kit/sheet_button.h"

namespace tufflo {
namespace {

constexpr Millis kFadeTime = 200ms;
constexpr Color kUnavailable{0.7F, 0.7F, 0.7F};
constexpr float kFrameRise = 50;
constexpr float kLandscapeDrop = 22;

}  // namespace

SharePanel::SharePanel(Stage& stage, Kit& kit, const Actions& actions) : Group(stage) {
    const ScreenMetrics& screen = stage.screen();
    Rectangle& dim = genLayerBlack(*this);
    dim.touchableWhenHidden = true;
    dim.tween({.time = kFadeTime, .alpha = dim.alpha});
    dim.alpha = 0;

    Group& frame =
        addAt<Group>({screen.DCX, screen.DCY - kFrameRise + (screen.landscape() ? kLandscapeDrop : 0)});
    genImageKBL(kit, frame, ThemeFrame::sharePanel);
    const auto offer = [&](const SheetFrame& picture, Vec2 place, const Action& action) {
        SheetButton& button = genButtonKBL(kit, frame, picture, place, action);
        if (!action) button.tint = kUnavailable;
    };
    offer(ThemeButton::twitter, {0, -25}, actions.twitter);
    offer(ThemeButton::mail, {-50, 50}, actions.mail);
    offer(ThemeButton::sms, {50, 50}, actions.sms);
    genButtonKBL(kit, frame, ThemeButton::back, {0, 160}, [this] { close(); });
    frame.setScale(0.01F);
    frame.tween({.time = kFadeTime, .scale = Vec2{1, 1}});
}

void SharePanel::close() {
    forEachDescendant([](Node& node) { node.ignoreTouches(); });
    tween({.time = kFadeTime, .alpha = 0, .onComplete = [this] { remove(); }});
}

}  // namespace tufflo

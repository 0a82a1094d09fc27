/*
 * Keeps a disc under its finger and reports to its target. A touch that begins takes the focus,
 * and only with it are moves and lifts passed on; taps are timed apart from that. The constructor
 * feeds its touch to `follow`, since that touch began on the target.
 */
#include "games/prototypes/util/track_dot.h"

#include "engine/display/stage.h"

namespace tufflo::prototypes {
namespace {

constexpr float kRadius = 50;
constexpr float kOpacity = 0.5f;
constexpr Millis kDoubleTapTime = 300ms;

void handToTarget(const TrackDot::Event& event) {
    if (const auto handler = event.parent.onTouch) handler(event.touch);
}

}  // namespace

TrackDot::TrackDot(Stage& stage, Node& target, const Touch& touch)
    : Circle(stage, kRadius), onForward(handToTarget), target_(target) {
    alpha = kOpacity;
    onTouch = [this](const Touch& next) { return follow(next); };
    onTap = [this](const Touch& tap) { return countTap(tap); };
    follow(touch);
}

bool TrackDot::follow(const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
        stage().touches().setFocus(touch, *this);
        hasFocus_ = true;
        return true;
    }
    if (!hasFocus_) return false;

    if (touch.lifted()) {
        stage().touches().releaseFocus(touch);
        hasFocus_ = false;
    } else {
        position = parent()->fromScreen(touch.position);
    }
    // Comes after the new position is set, because a hearer such as `Pinch` measures the dots at
    // once.
    forward(touch, false);
    return true;
}

bool TrackDot::countTap(const Touch& touch) {
    const Millis now = stage().now();
    // Taps at 0, 250 and 400 ms make one double tap: the second clears `firstTap_`, so the third
    // begins a new pair.
    if (firstTap_ && now - *firstTap_ <= kDoubleTapTime) {
        firstTap_.reset();
        forward(touch, true);
    } else {
        firstTap_ = now;
    }
    return true;
}

void TrackDot::forward(const Touch& touch, bool doubleTap) {
    if (target_) callCopyOf(onForward, {touch, *this, *target_, doubleTap});
}

}  // namespace tufflo::prototypes

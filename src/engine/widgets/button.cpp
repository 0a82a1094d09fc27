/*
 * Turns touches into a press followed by a release or a cancel. finger_ is set while a finger
 * holds the button, and the look follows that finger as it slides off and back on.
 */
#include "engine/widgets/button.h"

#include "engine/display/stage.h"

namespace tufflo {
namespace {

/// A press effect may shrink the button from under the finger.
constexpr float kReach = 8;

}  // namespace

Button::Button(Stage& stage) : Group(stage) {
    onTouch = [this](const Touch& event) { return touch(event); };
    onTap = [](const Touch&) { return true; };
}

Button::Button(Stage& stage, const Region& normal, std::optional<Region> pressed) : Button(stage) {
    normal_ = normal;
    pressed_ = pressed.value_or(normal);
    face_ = &add<Image>(normal);
}

void Button::showPressed(bool pressed) {
    if (face_) face_->setRegion(pressed ? pressed_ : normal_);
}

bool Button::touch(const Touch& touch) {
    if (touch.phase == Touch::Phase::began) {
        // A second finger is taken but starts no press of its own.
        if (finger_) return true;
        finger_ = touch.finger;
        stage().touches().setFocus(touch, *this);
        showPressed(true);
        callCopyOf(onPress);
        return true;
    }
    if (finger_ != touch.finger) return false;

    const bool over = shown() && screenBounds().grown(kReach).contains(touch.position);
    showPressed(over && !touch.lifted());
    if (touch.lifted()) {
        // Cleared before the handler runs, so the button is already free for a new press by then.
        finger_.reset();
        // A touch that is lifted without having ended counts as a cancel, even over the button.
        callCopyOf(over && touch.phase == Touch::Phase::ended ? onRelease : onCancel);
    }
    return true;
}

}  // namespace tufflo

/*
 * Translates between a whole number and the handle's place on the track. setValue() moves the
 * handle and resizes the fill without an event, and touch() goes through it, then reports a real
 * change.
 */
#include "engine/widgets/slider.h"

#include "engine/display/stage.h"

namespace tufflo {

Slider::Slider(Stage& stage, const SliderLook& look, int value)
    : Group(stage),
      track_(add<Image>(look.track)),
      fillWindow_(add<Container>(look.fill.size())),
      fill_(fillWindow_.add<Image>(look.fill)),
      handle_(add<Image>(look.handle)) {
    setValue(value);
    onTouch = [this](const Touch& event) { return touch(event); };
}

void Slider::setValue(int value) {
    value_ = std::clamp(value, 0, kHighest);
    handle_.position.x = offsetOf(value_);

    const float left = track_.bounds().left;
    fillWindow_.size.x = handle_.position.x - left;
    fillWindow_.position.x = left + fillWindow_.size.x / 2;
    // Undoes the window's shift, so the fill stays put while the window uncovers it. On a 200 by
    // 20 track, 75 puts the handle at 45 and the window's centre at -27.5, so the fill goes to
    // 27.5.
    fill_.position.x = -fillWindow_.position.x;
}

bool Slider::touch(const Touch& touch) {
    TouchRouter& touches = stage().touches();
    if (touch.phase == Touch::Phase::began) touches.setFocus(touch, *this);
    if (touches.focusOf(touch) != this) return false;
    if (touch.phase == Touch::Phase::cancelled) return true;

    const int before = value_;
    const float share = fromScreen(touch.position).x / travel() + 0.5f;
    setValue(static_cast<int>(std::lround(share * kHighest)));
    // Compared after clamping, so dragging on past an end reports nothing.
    if (value_ != before) callCopyOf(onChange, value_);
    return true;
}

// The handle's rim stays within the track, apart from the clear margin of its picture.
float Slider::travel() const {
    return track_.size().x - track_.size().y;
}

float Slider::offsetOf(int value) const {
    return (static_cast<float>(value) / kHighest - 0.5f) * travel();
}

}  // namespace tufflo

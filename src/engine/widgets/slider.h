#pragma once

#include <functional>

#include "engine/display/group.h"
#include "engine/display/image.h"

namespace tufflo {

/// What a theme gives a slider. Track and fill are whole bars of one size.
struct SliderLook {
    Region track;
    Region fill;
    Region handle;
};

/// A handle that is dragged along a track, for a whole number from 0 to 100. It is as wide as its track, and
/// centred on its position.
class Slider : public Group {
public:
    static constexpr int kHighest = 100;

    Slider(Stage& stage, const SliderLook& look, int value);

    /// Whenever a finger has changed the value.
    std::function<void(int value)> onChange;

    int value() const { return value_; }
    void setValue(int value);

    /// Where on the screen the handle stands at a value.
    Vec2 screenPointOf(int value) const { return toScreen({offsetOf(value), 0}); }

private:
    bool touch(const Touch& touch);
    float travel() const;
    float offsetOf(int value) const;

    Image& track_;
    Container& fillWindow_;
    Image& fill_;
    Image& handle_;
    int value_ = 0;
};

}  // namespace tufflo

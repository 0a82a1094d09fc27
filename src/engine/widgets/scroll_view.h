#pragma once

#include <functional>
#include <optional>

#include "engine/display/group.h"

namespace tufflo {

enum class Axis { horizontal, vertical };

struct ScrollOptions {
    Vec2 size;
    Axis axis = Axis::vertical;
    float contentLength = 0;  ///< 0 scrolls as far as the content's nodes reach
    float insetBefore = 0;    ///< room before and after the content; a negative one hides that much of it
    float insetAfter = 0;
    float friction = 0.95f;  ///< the share of its speed that the content keeps from one frame to the next
    Color background = kClear;
};

/// A window, centred on its position, onto content that is dragged along one axis, rolls on when it is let go
/// and springs back from beyond its ends. A drag that starts on a button in it cancels the press and scrolls.
/// The wheel scrolls it too, unless `onWheel` is given another handler.
class ScrollView : public Container {
public:
    ScrollView(Stage& stage, const ScrollOptions& options);

    /// Its origin is the top left corner of the view while it is not scrolled and has no inset.
    Group& content() { return content_; }

    /// When the finger that held the content is lifted.
    std::function<void(const Touch&)> onRelease;

    /// How far the content has been scrolled, from 0 at its start.
    float offset() const { return offset_; }
    void scrollTo(float offset, Millis time = {});

private:
    struct Drag {
        int finger;
        float last;
        float movedThisFrame = 0;
    };

    bool touch(const Touch& touch);
    void takeOverFromChild(const Touch& touch);
    void grab(const Touch& touch);
    void roll();
    void setOffset(float offset);
    float withinEnds(float offset) const;
    float along(Vec2 vector) const { return options_.axis == Axis::horizontal ? vector.x : vector.y; }

    ScrollOptions options_;
    Group& content_;
    float offset_ = 0;
    float speed_ = 0;  ///< units a frame
    std::optional<Drag> drag_;
    Subscription glide_;
    float glideTarget_ = 0;
};

}  // namespace tufflo

#pragma once

#include <functional>
#include <optional>

#include "engine/display/group.h"
#include "engine/display/shapes.h"

namespace tufflo::prototypes {

/// A disc under one finger. It stays where the finger is lifted, can be taken up again, and passes on what
/// happens to it to the node on which that finger first came down.
class TrackDot : public Circle {
public:
    struct Event {
        Touch touch;
        TrackDot& dot;
        Node& parent;  ///< the dot's target
        bool doubleTap = false;
    };

    TrackDot(Stage& stage, Node& target, const Touch& touch);

    /// Hears the moves, the lifts and the double taps. To begin with it hands them to the target's `onTouch`;
    /// a target that must tell them from its own touches puts its handler here.
    std::function<void(const Event&)> onForward;

private:
    bool follow(const Touch& touch);
    bool countTap(const Touch& touch);
    void forward(const Touch& touch, bool doubleTap);

    Handle<Node> target_;
    bool hasFocus_ = false;
    std::optional<Millis> firstTap_;
};

/// Makes a dot in `layer`, which at once takes over a touch that has just begun on `target`.
inline TrackDot& newTrackDot(Group& layer, Node& target, const Touch& touch) {
    return layer.addAt<TrackDot>(layer.fromScreen(touch.position), target, touch);
}

}  // namespace tufflo::prototypes

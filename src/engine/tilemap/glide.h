#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "engine/core/geometry.h"
#include "engine/time/easing.h"
#include "engine/time/millis.h"

namespace tufflo {

/// How a move on the map goes: `sprite.glideTo(cell, {300ms})`.
struct Pace {
    Millis time;
    Easing easing = easing::linear;
    /// Not called for a move that is cancelled.
    std::function<void()> onArrival;
};

/// A value on its way to another, in whole frames. What a glide's time has beyond them, or lacks, is carried
/// over to the next glide, so that a walk of n glides of one time takes n times that time, to within a frame.
template <class T>
class Glide {
public:
    void start(T from, T to, Pace pace) {
        from_ = from;
        to_ = to;
        frame_ = 0;
        const Millis owed = pace.time + carried_;
        frames_ = std::max(1, static_cast<int>(std::lround(owed / kFrameTime)));
        // A glide shorter than half a frame still takes one, and runs up no debt for the next.
        carried_ = std::clamp(owed - kFrameTime * frames_, -kFrameTime / 2, kFrameTime / 2);
        pace_ = std::move(pace);
    }

    void cancel() { frames_ = 0; }
    bool running() const { return frame_ < frames_; }

    /// Hands this frame's value to `apply`. The arrival may start the next glide.
    void advance(const auto& apply) {
        if (!running()) return;
        ++frame_;
        const float share = pace_.easing(static_cast<float>(frame_) / static_cast<float>(frames_));
        // Unlike `mix`, this leaves a coordinate that does not change exactly as it is.
        apply(running() ? from_ + (to_ - from_) * share : to_);
        if (!running() && pace_.onArrival) std::exchange(pace_.onArrival, {})();
    }

private:
    T from_{};
    T to_{};
    int frame_ = 0;
    int frames_ = 0;
    Millis carried_{};
    Pace pace_{};
};

}  // namespace tufflo

#pragma once

#include <functional>
#include <list>

#include "engine/core/lifetime.h"
#include "engine/time/easing.h"
#include "engine/time/millis.h"

namespace tufflo {

/// Timers and motions on one clock, which can be paused as a whole. Each ends with its owner. They are
/// served once a frame in the order in which they were started; one started meanwhile waits for the next
/// frame, so even a delay of 0 never runs inside the call that asked for it.
class Timeline {
public:
    using Action = std::function<void()>;
    static constexpr int kForever = 0;

    Subscription after(const Owner& owner, Millis delay, Action action);
    /// At most one call a frame; late calls do not shift the later ones.
    Subscription every(const Owner& owner, Millis interval, Action action, int times = kForever);

    /// Calls `apply` on every frame of `time` with the eased share of the way, the last time with exactly 1.
    struct Motion {
        Millis time;
        Millis delay{};
        Easing easing = easing::linear;
        std::function<void(float share)> apply;
        Action onComplete;
    };
    Subscription run(const Owner& owner, Motion motion);

    void pauseAll() { paused_ = true; }
    void resumeAll() { paused_ = false; }

    void advance(Millis elapsed);

    Millis now() const { return now_; }
    int activeCount() const;

private:
    /// Is given the time since its start, and answers whether it goes on.
    using Work = std::function<bool(Millis age, const Subscription&)>;
    struct Job {
        Subscription subscription;
        Millis startedAt;
        Work work;
    };

    Subscription start(const Owner& owner, Work work);

    std::list<Job> jobs_;
    Millis now_{};
    bool paused_ = false;
};

}  // namespace tufflo

/*
 * Serves timers and motions as jobs in one list, by their age on a shared clock. after() is
 * every() limited to one call, and run() steps a motion. They wrap their rule in a closure that
 * start() stores and advance() calls until it answers false or its subscription ends.
 */
#include "engine/time/timeline.h"

#include <algorithm>

namespace tufflo {

Subscription Timeline::after(const Owner& owner, Millis delay, Action action) {
    return every(owner, delay, std::move(action), 1);
}

Subscription Timeline::every(const Owner& owner, Millis interval, Action action, int times) {
    return start(owner, [=, action = std::move(action), calls = 0](Millis age, const Subscription&) mutable {
        // Due times count from the start: at an interval of 100 ms the third call is due at 300,
        // however late the second came.
        if (!reached(age, interval * (calls + 1))) return true;
        action();
        // With kForever this never matches, because calls is at least 1 here.
        return ++calls != times;
    });
}

Subscription Timeline::run(const Owner& owner, Motion motion) {
    return start(owner, [motion = std::move(motion)](Millis age, const Subscription& subscription) {
        if (!reached(age, motion.delay)) return true;
        // A motion without time skips this branch, so the division by its time is never by zero.
        if (!reached(age, motion.delay + motion.time)) {
            motion.apply(motion.easing(static_cast<float>((age - motion.delay) / motion.time)));
            return true;
        }
        motion.apply(1);
        // apply() may have cancelled the motion, which then must not complete.
        if (motion.onComplete && subscription.active()) motion.onComplete();
        return false;
    });
}

Subscription Timeline::start(const Owner& owner, Work work) {
    jobs_.push_back({Subscription(owner), now_, std::move(work)});
    return jobs_.back().subscription;
}

void Timeline::advance(Millis elapsed) {
    if (!paused_) {
        now_ += elapsed;
        auto job = jobs_.begin();
        for (auto left = jobs_.size(); left > 0; --left, ++job) {
            Subscription& subscription = job->subscription;
            if (subscription.active() && !job->work(now_ - job->startedAt, subscription))
                subscription.cancel();
        }
    }
    jobs_.remove_if([](const Job& job) { return !job.subscription.active(); });
}

int Timeline::activeCount() const {
    return static_cast<int>(
        std::ranges::count_if(jobs_, [](const Job& job) { return job.subscription.active(); }));
}

}  // namespace tufflo

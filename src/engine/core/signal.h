#pragma once

#include <list>

#include "engine/core/callback.h"

namespace tufflo {

/// An event with any number of listeners, called in the order in which they were added. A listener may add
/// and cancel listeners, itself included; one added meanwhile first hears the next event.
template <class... Arguments>
class Signal {
public:
    using Listener = Callback<Arguments...>;

    Subscription listen(const Owner& owner, typename Listener::Function function) {
        forgetEnded();
        return listeners_.emplace_back(owner, std::move(function)).subscription();
    }

    void emit(Arguments... arguments) {
        forgetEnded();
        ++emitting_;
        auto listener = listeners_.begin();
        for (auto left = listeners_.size(); left > 0; --left) (*listener++)(arguments...);
        --emitting_;
    }

    int listenerCount() const {
        int count = 0;
        for (const Listener& listener : listeners_) count += listener.active();
        return count;
    }

private:
    void forgetEnded() {
        if (emitting_ == 0) listeners_.remove_if([](const Listener& listener) { return !listener.active(); });
    }

    std::list<Listener> listeners_;
    int emitting_ = 0;
};

}  // namespace tufflo

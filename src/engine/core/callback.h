#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/lifetime.h"

namespace tufflo {

/// A function that does nothing once its owner has gone: the form in which anything that answers later (a
/// sound, a request, a dialog) takes its completion, as in `play(sound, {*this, [this] { ... }})`.
template <class... Arguments>
class Callback {
public:
    using Function = std::function<void(Arguments...)>;

    Callback() = default;
    Callback(const Owner& owner, Function function) : subscription_(owner), function_(std::move(function)) {}

    void operator()(Arguments... arguments) const {
        if (active()) function_(std::forward<Arguments>(arguments)...);
    }

    bool active() const { return subscription_.active(); }
    const Subscription& subscription() const { return subscription_; }

private:
    Subscription subscription_;
    Function function_;
};

/// Calls a handler, if one is set, in such a way that it may replace itself.
template <class... Arguments>
void callCopyOf(std::function<void(Arguments...)> handler, std::type_identity_t<Arguments>... arguments) {
    if (handler) handler(arguments...);
}

}  // namespace tufflo

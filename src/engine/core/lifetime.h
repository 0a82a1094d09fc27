#pragma once

#include <memory>
#include <utility>

// The games leave timers, tweens and callbacks running past the objects they name. What makes that safe is
// here: everything that runs later is tied to an Owner, and everything that points at one can tell when it
// has gone.

namespace tufflo {

/// Tells whether an Owner still lives. A default Lifetime has always been over.
class Lifetime {
public:
    Lifetime() = default;

    bool alive() const { return alive_ && *alive_; }

private:
    friend class Owner;
    explicit Lifetime(std::shared_ptr<const bool> alive) : alive_(std::move(alive)) {}

    std::shared_ptr<const bool> alive_;
};

/// Something that timers, tweens, listeners and callbacks belong to, and end with. Nodes and scenes are
/// owners; any other class becomes one by deriving from Owner or by holding one.
class Owner {
public:
    Owner() = default;
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;
    ~Owner() { endLife(); }

    bool alive() const { return *alive_; }
    Lifetime lifetime() const { return Lifetime(alive_); }

protected:
    /// For an owner that is gone before its memory is.
    void endLife() { *alive_ = false; }

private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// A pointer to an Owner that reads as null once the owner has gone.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T& target) : target_(&target), life_(target.lifetime()) {}

    T* get() const { return life_.alive() ? target_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return life_.alive(); }
    bool is(const T& other) const { return get() == &other; }

private:
    T* target_ = nullptr;
    Lifetime life_;
};

/// Stands for a timer, tween or listener that has been started. Keep it only to cancel that early: dropping
/// it cancels nothing.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(const Owner& owner)
        : owner_(owner.lifetime()), open_(std::make_shared<bool>(true)) {}

    bool active() const { return owner_.alive() && *open_; }
    void cancel() {
        if (open_) *open_ = false;
    }

private:
    Lifetime owner_;
    std::shared_ptr<bool> open_;
};

}  // namespace tufflo

#pragma once

#include "engine/physics/world.h"
#include "games/flap/play/character.h"

namespace tufflo::flap {

/// The character in the air. It hangs still until its first flap, and dies on a pipe or on the ground.
class Flyer {
public:
    /// In units a frame.
    static constexpr float kSpeed = 2.2f;
    static constexpr float kRadius = 18;

    Flyer(Character& character, World& world, float groundLine);
    Flyer(const Flyer&) = delete;
    Flyer& operator=(const Flyer&) = delete;

    void flap();
    /// Stops it short, and sends it down.
    void drop();
    /// Once a frame, after the world has moved it.
    void step();

    Vec2 position() const { return character_.position; }
    Vec2 velocity() const { return body_.velocity(); }
    bool isDead() const { return dead_; }

private:
    Character& character_;
    Body& body_;
    float groundLine_;
    bool dead_ = false;
};

}  // namespace tufflo::flap

#pragma once

#include <optional>

#include "games/prototypes/quest/gait.h"
#include "games/prototypes/quest/ground.h"

namespace tufflo::prototypes::quest {

enum class Push { left = -1, none = 0, right = 1 };

/// The monkey who walks, runs and jumps over the surfaces of a map, and tilts with them. All that meets the
/// ground is one point, his foot; he starts in the air.
class Walker : public MapSprite {
public:
    Walker(Stage& stage, const TileMap& map, const Gait& gait = {});

    Push push = Push::none;

    /// Does nothing in the air.
    void jump();
    /// Moves him on by one frame.
    void step();
    /// Plays the sequence that suits what he is doing.
    void animate();

    Vec2 foot() const;
    Vec2 velocity() const { return velocity_; }
    bool onGround() const { return onGround_; }

private:
    void accelerate();
    /// `probe` is where `move` would take the foot. Answers the vertical move that ends on the ground
    /// instead.
    std::optional<float> probeSurface(Vec2 probe, Vec2 move);
    bool landsOn(const Surface& surface, Vec2 probe, Vec2 move) const;

    Gait gait_;
    Ground ground_;
    Vec2 velocity_;
    bool onGround_ = false;
    bool jumping_ = false;  ///< in the air by a jump, not by a fall
    bool facesLeft_ = false;
};

}  // namespace tufflo::prototypes::quest

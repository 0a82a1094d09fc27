#pragma once

#include "engine/display/group.h"
#include "engine/physics/world.h"

namespace tufflo::prototypes::swipe {

/// The player's figure: a heavy body on a spring, a hand welded to it, and a sword that swings about the
/// hand. Its group must lie on the world's origin.
class Fencer : public Group {
public:
    Fencer(Stage& stage, World& world, Vec2 place, bool showsAnchor);

    /// Pulls the sword the way the finger moves, wherever on the screen that is.
    bool dragSword(const Touch& touch);

    const Body& body() const { return *body_; }
    const Body& sword() const { return *sword_; }
    const Joint& playerAnchorJoint() const { return *playerAnchorJoint_; }

private:
    void letGo();

    World& world_;
    Handle<Body> body_;
    Handle<Body> sword_;
    Handle<Joint> playerAnchorJoint_;
    Handle<Joint> dragJoint_;
    Vec2 lastTouch_;
};

}  // namespace tufflo::prototypes::swipe

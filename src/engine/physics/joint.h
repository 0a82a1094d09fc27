#pragma once

#include "engine/core/geometry.h"
#include "engine/core/lifetime.h"

class b2Joint;

namespace tufflo {

class World;

/// How soft a joint is. A frequency of 0 makes it rigid.
struct Spring {
    float frequency = 0;  ///< swings a second
    float dampingRatio = 0;
};

/// Ties a body to another, or to a point. Its world owns it, and it ends with either body.
class Joint : public Owner {
public:
    Joint(World& world, b2Joint& joint, Spring spring) : world_(world), joint_(joint), spring_(spring) {}

    void remove();

    const Spring& spring() const { return spring_; }
    /// Of a distance joint: how far apart it holds its ends.
    float length() const;
    /// Of a drag joint: where it pulls the body.
    void setTarget(Vec2 target);

private:
    friend class World;

    World& world_;
    b2Joint& joint_;
    Spring spring_;
};

}  // namespace tufflo

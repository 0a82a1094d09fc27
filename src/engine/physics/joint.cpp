/*
 * Passes calls on to the Box2D joint, checking its type before each cast, so that length and
 * setTarget do nothing on other kinds.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation.h"

namespace tufflo {

void Joint::remove() {
    // forget destroys this Joint, so both references are fetched beforehand. DestroyJoint does not
    // call SayGoodbye, hence the explicit forget.
    World::Simulation& simulation = *world_.simulation_;
    b2Joint& joint = joint_;
    simulation.forget(joint);
    simulation.world.DestroyJoint(&joint);
}

float Joint::length() const {
    if (joint_.GetType() != e_distanceJoint) return 0;
    return world_.simulation_->toUnits(static_cast<const b2DistanceJoint&>(joint_).GetLength());
}

void Joint::setTarget(Vec2 target) {
    if (joint_.GetType() != e_mouseJoint) return;
    static_cast<b2MouseJoint&>(joint_).SetTarget(world_.simulation_->toMetres(target));
}

}  // namespace tufflo

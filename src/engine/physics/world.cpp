/*
 * Runs the simulation and owns its bodies and joints. Each frame step drops the bodies whose nodes
 * are gone, takes over the game's moves, advances Box2D by a fixed time, moves the nodes and only
 * then reports the contacts, when handlers may change the world. The joint functions fill in a
 * Box2D definition and leave the rest to addJoint.
 */
#include "engine/physics/world.h"

#include "engine/physics/simulation.h"

namespace tufflo {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;
constexpr Spring kDragSpring{.frequency = 5, .dampingRatio = 0.7f};

/// Calls a copy of the handler, which may replace itself.
void tell(Body& body, Body& other) {
    // An earlier handler may have ended either node, and then neither side hears of the contact.
    if (const auto handler = body.onCollision; handler && body.node() && other.node()) handler(other);
}

}  // namespace

World::World(Stage& stage, float unitsPerMetre)
    : Node(stage), simulation_(std::make_unique<Simulation>(*this, unitsPerMetre)) {
    visible = false;
    everyFrame([this] { step(); });
}

World::~World() = default;

// In metres per second squared, unlike the velocity of a Body: it is not converted to units.
Vec2 World::gravity() const {
    const b2Vec2 gravity = simulation_->world.GetGravity();
    return {gravity.x, gravity.y};
}

void World::setGravity(Vec2 gravity) {
    simulation_->world.SetGravity({gravity.x, gravity.y});
}

Body& World::addBody(Node& node, const BodyOptions& options) {
    return bodies_.emplace_back(*this, node, options);
}

Handle<Joint> World::weld(Body& a, Body& b, Vec2 at, Spring spring) {
    b2WeldJointDef weld;
    weld.Initialize(a.body_, b.body_, simulation_->toMetres(at));
    b2AngularStiffness(weld.stiffness, weld.damping, spring.frequency, spring.dampingRatio, a.body_, b.body_);
    return addJoint(weld, spring);
}

Handle<Joint> World::holdAtDistance(Body& a, Body& b, Vec2 onA, Vec2 onB, Spring spring) {
    b2DistanceJointDef rod;
    rod.Initialize(a.body_, b.body_, simulation_->toMetres(onA), simulation_->toMetres(onB));
    // Initialize sets both limits to the present distance, which makes a rigid rod. A spring needs
    // room between them to swing.
    if (spring.frequency > 0) {
        rod.minLength = 0;
        rod.maxLength = b2_maxFloat;
        b2LinearStiffness(rod.stiffness, rod.damping, spring.frequency, spring.dampingRatio, a.body_,
                          b.body_);
    }
    return addJoint(rod, spring);
}

Handle<Joint> World::drag(Body& body, Vec2 at, float maxForce) {
    b2MouseJointDef pull;
    // A mouse joint pulls only its second body; the ground merely fills the first place. The
    // starting target is also the point at which the body is held.
    pull.bodyA = &simulation_->ground;
    pull.bodyB = body.body_;
    pull.target = simulation_->toMetres(at);
    pull.maxForce = maxForce;
    b2LinearStiffness(pull.stiffness, pull.damping, kDragSpring.frequency, kDragSpring.dampingRatio,
                      pull.bodyA, pull.bodyB);
    return addJoint(pull, kDragSpring);
}

Handle<Joint> World::addJoint(b2JointDef& definition, Spring spring) {
    // CreateJoint gives null during a step, so joints may be added only between steps.
    return joints_.emplace_back(*this, *simulation_->world.CreateJoint(&definition), spring);
}

void World::step() {
    // Happens even when the world is not running, and before moveNode, which relies on every body
    // having its node.
    bodies_.remove_if([](const Body& body) { return !body.node(); });
    if (!running_) return;

    for (Body& body : bodies_) body.followNode();
    simulation_->contacts.clear();
    simulation_->world.Step(1.0f / kFramesPerSecond, kVelocityIterations, kPositionIterations);
    for (Body& body : bodies_) body.moveNode();

    for (const auto& [a, b] : simulation_->contacts) {
        tell(*a, *b);
        tell(*b, *a);
    }
}

}  // namespace tufflo

/*
 * Ties a node to a Box2D body and keeps the two in step. The constructor builds the body and its
 * one fixture from the options; around each step World calls followNode, which hands the game's
 * own moves to Box2D, and then moveNode, which brings the result back. position_ and rotation_
 * hold what both sides last agreed on. Lengths pass through the Simulation's conversion to metres,
 * and angles change between degrees and radians.
 */
#include "engine/physics/body.h"

#include "engine/physics/simulation.h"

namespace tufflo {
namespace {

BodyOptions::Outline cornersOf(const Rect& box) {
    return {box.topLeft(), {box.right, box.top}, box.bottomRight(), {box.left, box.bottom}};
}

BodyOptions::Outline outlineOf(const BodyOptions& options, const Node& node) {
    if (const auto* outline = std::get_if<BodyOptions::Outline>(&options.shape)) return *outline;
    if (const auto* box = std::get_if<Rect>(&options.shape)) return cornersOf(*box);
    // Only the scale is applied here, because the body itself carries position and rotation. A
    // Rect or an Outline from the options is used unscaled.
    return cornersOf(Transform::of({}, node.scale)(node.bounds()));
}

}  // namespace

Body::Body(World& world, Node& node, const BodyOptions& options)
    : world_(world), node_(node), position_(node.position), rotation_(node.rotation) {
    World::Simulation& simulation = *world.simulation_;

    b2BodyDef definition;
    definition.type = options.type == BodyType::dynamic ? b2_dynamicBody : b2_staticBody;
    definition.position = simulation.toMetres(position_);
    definition.angle = toRadians(rotation_);
    definition.gravityScale = options.gravityScale;
    definition.linearDamping = options.linearDamping;
    definition.angularDamping = options.angularDamping;
    // A sleeping body would notice neither a change of gravity nor a fixed body moved onto it.
    definition.allowSleep = false;
    // BeginContact reads this pointer back to find the Body, so a Body must keep its address.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(this);
    body_ = simulation.world.CreateBody(&definition);

    b2FixtureDef fixture;
    // Both shapes are declared outside the branches because fixture.shape points to one of them
    // until CreateFixture has copied it.
    b2CircleShape circle;
    b2PolygonShape polygon;
    if (const auto* disc = std::get_if<BodyOptions::Disc>(&options.shape)) {
        circle.m_radius = simulation.toMetres(disc->radius);
        fixture.shape = &circle;
    } else {
        std::vector<b2Vec2> corners;
        for (const Vec2 corner : outlineOf(options, node)) corners.push_back(simulation.toMetres(corner));
        polygon.Set(corners.data(), static_cast<int>(corners.size()));
        fixture.shape = &polygon;
    }
    fixture.density = options.density;
    fixture.friction = options.friction;
    fixture.restitution = options.bounce;
    fixture.isSensor = options.sensor;
    body_->CreateFixture(&fixture);
}

Body::~Body() {
    // Box2D destroys the joints of the body along with it and reports each to SayGoodbye, which
    // drops the matching Joint. The world must not be in the middle of a step.
    world_.simulation_->world.DestroyBody(body_);
}

Vec2 Body::velocity() const {
    return world_.simulation_->toUnits(body_->GetLinearVelocity());
}

void Body::setVelocity(Vec2 velocity) {
    body_->SetLinearVelocity(world_.simulation_->toMetres(velocity));
}

void Body::setGravityScale(float scale) {
    body_->SetGravityScale(scale);
}

void Body::setActive(bool active) {
    // Comes first, so that a body switched on again appears where the node is now.
    followNode();
    body_->SetEnabled(active);
}

// An exact comparison is enough, since moveNode writes the same value to the node and to the
// stored copy: a difference means that the game has moved the node. The body keeps its velocity.
void Body::followNode() {
    if (!node_ || (node_->position == position_ && node_->rotation == rotation_)) return;
    position_ = node_->position;
    rotation_ = node_->rotation;
    body_->SetTransform(world_.simulation_->toMetres(position_), toRadians(rotation_));
}

// What the step has not changed is left alone, so that no rounding creeps into what the game has set.
void Body::moveNode() {
    if (body_->GetType() == b2_staticBody) return;
    node_->position = position_ = world_.simulation_->toUnits(body_->GetPosition());
    // Compares in radians, with the same conversion that gave the body its angle, so an angle the
    // step left alone compares equal and is not converted back.
    if (body_->GetAngle() != toRadians(rotation_)) node_->rotation = rotation_ = toDegrees(body_->GetAngle());
}

}  // namespace tufflo

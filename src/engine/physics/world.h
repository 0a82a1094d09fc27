#pragma once

#include <list>
#include <memory>

#include "engine/physics/body.h"
#include "engine/physics/joint.h"

struct b2JointDef;

namespace tufflo {

/// A physics world. It is a node, so that it ends with its scene; it steps once a frame unless it is paused,
/// and when it is made `visible` it draws the outlines of its bodies and joints over whatever lies behind it.
class World : public Node {
public:
    static constexpr float kDefaultUnitsPerMetre = 30;

    explicit World(Stage& stage, float unitsPerMetre = kDefaultUnitsPerMetre);
    ~World() override;

    void start() { running_ = true; }
    void pause() { running_ = false; }

    /// In metres a second squared; 9.8 downward to begin with.
    Vec2 gravity() const;
    void setGravity(Vec2 gravity);

    /// The body lasts as long as the node.
    Body& addBody(Node& node, const BodyOptions& options = {});

    Handle<Joint> weld(Body& a, Body& b, Vec2 at, Spring spring = {});
    Handle<Joint> holdAtDistance(Body& a, Body& b, Vec2 onA, Vec2 onB, Spring spring = {});
    /// Pulls the point `at` of a dynamic body towards the joint's target, with at most so many newtons.
    Handle<Joint> drag(Body& body, Vec2 at, float maxForce);

    Rect bounds() const override { return {}; }

protected:
    void paint(Painter& painter, const Placement& placement) const override;
    bool hit(Vec2, std::vector<Node*>&) override { return false; }

private:
    friend class Body;
    friend class Joint;
    class Simulation;

    void step();
    Handle<Joint> addJoint(b2JointDef& definition, Spring spring);

    std::unique_ptr<Simulation> simulation_;
    std::list<Joint> joints_;
    std::list<Body> bodies_;
    bool running_ = true;
};

}  // namespace tufflo

#pragma once

#include <functional>
#include <variant>
#include <vector>

#include "engine/display/node.h"

class b2Body;

namespace tufflo {

class World;

enum class BodyType { fixed, dynamic };

struct BodyOptions {
    /// The node's own bounds at its present scale.
    struct OfNode {};
    struct Disc {
        float radius;
    };
    /// Convex, with three to eight corners, around the node's position.
    using Outline = std::vector<Vec2>;

    BodyType type = BodyType::dynamic;
    std::variant<OfNode, Disc, Rect, Outline> shape;
    float density = 1;
    float friction = 0.3f;
    float bounce = 0.2f;
    bool sensor = false;  ///< reports its contacts, and is not stopped by them
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0;
};

/// What makes a node take part in a World. It moves the node, follows it when the game moves it, and ends
/// with it. Measures are content units and seconds, in the space of the node's group.
class Body : public Owner {
public:
    Body(World& world, Node& node, const BodyOptions& options);
    ~Body();

    /// Called after the step in which a contact began, when the world may be changed again.
    std::function<void(Body& other)> onCollision;

    Node* node() const { return node_.get(); }

    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    void setGravityScale(float scale);
    /// A body that is switched off neither moves nor meets anything.
    void setActive(bool active);

private:
    friend class World;

    void followNode();
    void moveNode();

    World& world_;
    Handle<Node> node_;
    b2Body* body_;
    Vec2 position_;  ///< where the node was left, to tell whether the game has moved it
    float rotation_;
};

}  // namespace tufflo

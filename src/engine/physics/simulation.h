#pragma once

#include <box2d/box2d.h>

#include <utility>
#include <vector>

#include "engine/physics/world.h"

namespace tufflo {

/// The Box2D side of a World, for the files of this folder only.
class World::Simulation : b2ContactListener, b2DestructionListener {
public:
    Simulation(World& owner, float unitsPerMetre) : owner_(owner), unitsPerMetre_(unitsPerMetre) {
        world.SetContactListener(this);
        world.SetDestructionListener(this);
    }

    float toMetres(float units) const { return units / unitsPerMetre_; }
    float toUnits(float metres) const { return metres * unitsPerMetre_; }
    b2Vec2 toMetres(Vec2 units) const { return {toMetres(units.x), toMetres(units.y)}; }
    Vec2 toUnits(b2Vec2 metres) const { return {toUnits(metres.x), toUnits(metres.y)}; }

    void forget(const b2Joint& gone) {
        owner_.joints_.remove_if([&](const Joint& joint) { return &joint.joint_ == &gone; });
    }

    b2World world{{0, 9.8f}};
    b2Body& ground = *[this] {
        const b2BodyDef fixed;
        return world.CreateBody(&fixed);
    }();
    /// The contacts that began in the last step, during which the world may not be changed.
    std::vector<std::pair<Body*, Body*>> contacts;

private:
    void BeginContact(b2Contact* contact) override {
        const auto owner = [](b2Fixture* fixture) {
            // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps user data as an integer
            return reinterpret_cast<Body*>(fixture->GetBody()->GetUserData().pointer);
        };
        contacts.emplace_back(owner(contact->GetFixtureA()), owner(contact->GetFixtureB()));
    }
    void SayGoodbye(b2Joint* joint) override { forget(*joint); }
    void SayGoodbye(b2Fixture*) override {}

    World& owner_;
    float unitsPerMetre_;
};

}  // namespace tufflo

#pragma once

#include "engine/core/random.h"
#include "engine/particles/particle_type.h"
#include "engine/render/painter.h"

namespace tufflo {

/// One speck of an effect, from its birth until it has faded or its life is over.
class Particle {
public:
    /// `magnitude` scales its size, its speed and the area in which it is born.
    Particle(const NamedParticleType& type, Vec2 source, float direction, float magnitude, Random& random);

    /// Moves it on by one frame, and answers whether it is still there. `screen` is in its own space.
    bool advance(const Rect& screen, Random& random);

    void draw(Painter& painter, const Placement& placement) const;

private:
    void move(const Rect& screen, Random& random);

    const ParticleProperties* properties_;
    const Region* picture_;
    float magnitude_;
    Millis age_{};
    Millis nextTurn_;
    Vec2 position_;
    float heading_;
    float speed_;
    float falling_ = 0;
    float rotation_;
    float size_;
    Color color_;
};

}  // namespace tufflo

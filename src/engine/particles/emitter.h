#pragma once

#include <string_view>
#include <vector>

#include "engine/display/node.h"
#include "engine/particles/particle.h"
#include "engine/particles/particle_system.h"

namespace tufflo {

/// How much of a type an emitter gives: `rate` particles a second for `duration` after `delay`, or, when the
/// emitter is started once, `rate` particles there and then.
struct Emission {
    int rate;
    Millis duration{};
    Millis delay{};
};

/// Gives birth to particles, and moves and draws them on every frame. They live in the node's space: moving
/// `source` leaves those already born where they are, while moving the node or its group takes them along.
/// It takes no touches.
class Emitter : public Node {
public:
    /// The system must last as long as the emitter's scene.
    Emitter(Stage& stage, ParticleSystem& system);

    Vec2 source;
    float direction = 0;  ///< degrees clockwise from straight up
    float magnitude = 1;
    bool looping = false;
    /// When it has points, particles are born along this line, which lies around `source` as it is given.
    std::vector<Vec2> emissionLine;

    /// Puts the source on a point of the screen, whichever group the emitter is in.
    void moveToScreen(Vec2 point) { source = fromScreen(point); }

    /// Attaching a type again replaces its emission. Throws a Fault when the system has no such type.
    void attach(std::string_view type, Emission emission);
    void detachAll() { attachments_.clear(); }

    void start();
    void startOnce();
    /// The particles already born live on.
    void stop();

    int particleCount() const { return static_cast<int>(particles_.size()); }

    Rect bounds() const override { return {}; }

protected:
    void paint(Painter& painter, const Placement& placement) const override;
    bool hit(Vec2, std::vector<Node*>&) override { return false; }

private:
    struct Attachment {
        const NamedParticleType* type;
        Emission emission;
        bool running = false;
        Millis age{};
        int born = 0;
    };

    void advance();
    void stream(Attachment& attachment);
    void emit(const NamedParticleType& type);
    Vec2 birthplace();

    ParticleSystem& system_;
    std::vector<Attachment> attachments_;
    std::vector<Particle> particles_;
};

}  // namespace tufflo

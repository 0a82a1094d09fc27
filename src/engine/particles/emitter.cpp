/*
 * Turns attached emissions into a stream or a single burst of particles. On every frame advance
 * first moves the particles that exist and drops the finished ones, then lets each running
 * attachment give birth, so a newborn is not moved in the frame of its birth. The ParticleSystem
 * shared with other emitters supplies the types and the chance, and is told of births and of
 * removals in advance.
 */
#include "engine/particles/emitter.h"

#include "engine/core/fault.h"
#include "engine/display/stage.h"

namespace tufflo {

Emitter::Emitter(Stage& stage, ParticleSystem& system) : Node(stage), system_(system) {
    // Enough for the busiest effect of any game, so that play allocates nothing.
    constexpr int kUsualMost = 256;
    particles_.reserve(kUsualMost);
    everyFrame([this] { advance(); });
}

void Emitter::attach(std::string_view type, Emission emission) {
    const NamedParticleType* found = system_.find(type);
    if (!found) throw Fault("There is no particle type named \"{}\"", type);
    // The pointer can stand for the type, because a std::map keeps its elements in place and
    // define never replaces one.
    std::erase_if(attachments_, [&](const Attachment& attachment) { return attachment.type == found; });
    attachments_.push_back({found, emission});
}

void Emitter::start() {
    // Age and born return to zero, so a type that is already running waits out its delay again.
    for (Attachment& attachment : attachments_) attachment = {attachment.type, attachment.emission, true};
}

void Emitter::startOnce() {
    stop();
    for (const Attachment& attachment : attachments_) {
        for (int born = 0; born < attachment.emission.rate; ++born) emit(*attachment.type);
    }
}

void Emitter::stop() {
    for (Attachment& attachment : attachments_) attachment.running = false;
}

void Emitter::advance() {
    if (!particles_.empty()) {
        // Particles live in the node's space, so the screen is brought there once instead of
        // taking every particle to the screen.
        const Rect screen = screenTransform().inverse()(stage().screen().visible());
        auto kept = particles_.begin();
        for (Particle& particle : particles_) {
            if (particle.advance(screen, system_.random_)) *kept++ = particle;
        }
        // Must come before the erase, which invalidates kept.
        system_.counted(-static_cast<int>(particles_.end() - kept));
        particles_.erase(kept, particles_.end());
    }
    for (Attachment& attachment : attachments_) {
        if (attachment.running) stream(attachment);
    }
}

void Emitter::stream(Attachment& attachment) {
    const auto& [rate, duration, delay] = attachment.emission;
    const Millis flowing = std::min(attachment.age - delay, duration);
    // A particle is due at born / rate seconds: at a rate of 10, the fourth (born is 3) at 300 ms.
    // Several can fall due in one frame, hence the loop. During the delay flowing is negative, so
    // not even the first one, due at 0, is born.
    for (; rate > 0 && reached(flowing, Millis{1s} * attachment.born / rate); ++attachment.born) {
        emit(*attachment.type);
    }
    attachment.age += kFrameTime;
    if (reached(flowing, duration)) attachment = {attachment.type, attachment.emission, looping};
}

void Emitter::emit(const NamedParticleType& type) {
    particles_.emplace_back(type, birthplace(), direction, magnitude, system_.random_);
    system_.counted(1);
}

Vec2 Emitter::birthplace() {
    if (emissionLine.size() < 2) return source;
    // Picks a segment by the index of its end, which must be at least 1, without regard to the
    // segment's length.
    const int end = system_.random_(static_cast<int>(emissionLine.size()) - 1);
    return source + mix(emissionLine[end - 1], emissionLine[end], system_.random_.between(0, 1));
}

void Emitter::paint(Painter& painter, const Placement& placement) const {
    for (const Particle& particle : particles_) particle.draw(painter, placement);
}

}  // namespace tufflo

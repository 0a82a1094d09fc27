/*
 * Plays applause and runs a looping emitter at the top centre of the screen, whose direction a
 * frame callback keeps turning.
 */
#include "games/common/confetti.h"

#include <cmath>

#include "engine/particles/emitter.h"
#include "kit/kit.h"
#include "kit/particle_types.h"

namespace tufflo {
namespace {

constexpr float kDownward = 180;
constexpr float kSwing = 25;
constexpr Millis kTimePerRadian = 300ms;

/// A corner of the line along which the confetti is born, by its bearing from the left.
Vec2 corner(float bearing) {
    constexpr float kReach = 100;
    return Vec2::towards(180 + bearing) * kReach;
}

}  // namespace

Confetti::Confetti(Stage& stage, Kit& kit, Kind kind) : Group(stage) {
    kit.play(CommonSound::applause);

    auto& emitter = add<Emitter>(particles_);
    emitter.source = {kit.screen.DCX, kit.screen.DT};
    emitter.direction = kDownward;
    emitter.looping = true;

    std::string type;
    if (kind == Kind::park) {
        type = genTFLPrkParticle(kit.sheets, particles_, ParkParticle::party);
        emitter.emissionLine = {corner(45), corner(135)};
    } else {
        type = genZSclParticle(kit.sheets, particles_, ClimbParty{});
        // The bearings are 90 degrees apart, so the points are the corners of a square; the park's
        // confetti uses just two of them.
        emitter.emissionLine = {corner(45), corner(135), corner(225), corner(315)};
    }
    emitter.attach(type, {.rate = 6, .duration = 3000ms, .delay = 100ms});
    emitter.start();

    everyFrame([&stage, &emitter] {
        // The cosine runs from -1 to 1, so the direction swings between 155 and 205, and a full
        // swing takes 2 pi times 300 ms, about 1.9 seconds.
        emitter.direction = kDownward + kSwing * static_cast<float>(std::cos(stage.now() / kTimePerRadian));
    });
}

}  // namespace tufflo

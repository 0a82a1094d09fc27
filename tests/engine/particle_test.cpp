/*
 * Checks how many particles an emitter has alive, where they fly and how they look as time goes
 * by. A fixture helper defines one kind of particle in a shared system, places an emitter and
 * attaches the kind to it; a test then starts the emitter and lets the rig's time run.
 */
#include <gmock/gmock.h>

#include "engine/display/shapes.h"
#include "engine/particles/emitter.h"
#include "support/colors.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

class Particles : public testing::Test {
protected:
    /// Its particles are white squares of 8 units.
    Emitter& emitterOf(const ParticleProperties& properties, Emission emission) {
        Region speck = Region::wholeOf(*white);
        speck.frame = speck.ink = Rect::at({}, {8, 8});
        system.define("speck", {{speck}, properties});
        Emitter& emitter = rig.root().add<Emitter>(system);
        emitter.source = {100, 100};
        emitter.attach("speck", emission);
        return emitter;
    }

    // Captures a drawn rectangle as a texture and removes it again, so that it does not lie behind
    // the particles.
    std::shared_ptr<const Texture> makeWhite() {
        Node& sheet = rig.root().add<Rectangle>(Vec2{200, 200});
        auto picture = rig.stage().capture(sheet);
        sheet.remove();
        return picture;
    }

    // The order matters: the picture is made with the rig, and the rig's emitters refer to the
    // system, which has to outlive them.
    ParticleSystem system;
    EngineRig rig;
    std::shared_ptr<const Texture> white = makeWhite();
};

TEST_F(Particles, StreamAtTheirRateAfterTheDelayAndDieAtTheEndOfTheirLife) {
    // One particle comes every 100ms from 500ms on, the last at 1400ms, which makes 10. A duration
    // of 950ms ends between two births, so rounding cannot add an eleventh.
    Emitter& emitter = emitterOf({.life = 2s}, {.rate = 10, .duration = 950ms, .delay = 500ms});
    emitter.start();
    rig.runFor(450ms);
    EXPECT_EQ(emitter.particleCount(), 0);
    rig.runFor(1500ms);
    EXPECT_EQ(emitter.particleCount(), 10);
    rig.runFor(2s);
    EXPECT_EQ(system.count(), 0);
}

TEST_F(Particles, OfALoopingEmitterKeepComingUntilItIsStopped) {
    Emitter& emitter = emitterOf({.life = 500ms}, {.rate = 10, .duration = 200ms});
    emitter.looping = true;
    emitter.start();
    rig.runFor(5s);
    emitter.stop();
    // Stopping ends the births only. At 10 a second and 500ms of life about five are alive, and
    // they live out their time.
    EXPECT_GE(emitter.particleCount(), 4);
    rig.runFor(500ms);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(Particles, FlyTheEmittersWayAndFadeAfterTheirDelay) {
    Emitter& emitter =
        emitterOf({.speed = {100}, .opacity = {.fadeOut = -1, .fadeOutDelay = 500ms}, .life = 9s}, {1});
    emitter.direction = 90;
    emitter.startOnce();
    // Moving the source now must not move the particle that has already left.
    emitter.source = {};

    rig.runFor(1s);
    // After 1s at 100 units a second the particle is at 100 + 100 = 200. It has faded for 500ms at
    // 1 a second, which leaves half. At 1.5s nothing is left, and it is removed long before its 9s
    // are over.
    EXPECT_THAT(rig.colorAt({200, 100}), LooksLike(Color{0.5, 0.5, 0.5}));
    rig.runFor(600ms);
    EXPECT_EQ(emitter.particleCount(), 0);
}

TEST_F(Particles, ThatFallOffTheScreenAreRemoved) {
    Emitter& emitter = emitterOf({.life = 9s, .weight = 1, .removedOffScreen = true}, {5});
    emitter.startOnce();
    rig.runFor(500ms);
    EXPECT_EQ(emitter.particleCount(), 5);
    rig.runFor(500ms);
    EXPECT_EQ(emitter.particleCount(), 0);
}

}  // namespace
}  // namespace tufflo::test

/*
 * Builds a scene in which a touch moves one emitter to the finger and fires a burst of leaves
 * there. The constructor adds the touch area, backdrop and back button, defines two spare particle
 * types, then attaches the leaf type to the emitter. After that the touch handler does all the
 * work, and prints the particle system's counts to the console.
 */
#include "games/prototypes/test_beds/particle_sandbox.h"

#include "engine/display/shapes.h"
#include "engine/particles/emitter.h"
#include "engine/render/picture_library.h"
#include "frames/climb.h"
#include "frames/prototypes.h"
#include "frames/theme.h"
#include "games/climb/backdrop.h"
#include "kit/particle_types.h"
#include "kit/sheet_button.h"

namespace tufflo::prototypes {
namespace {

constexpr int kLeafKind = 1;
constexpr Emission kBurst{.rate = 6, .duration = 300ms, .delay = 100ms};

constexpr ParticleProperties kDarkeningLeaves{
    .speed = {350, -2},
    .direction = {ParticleProperties::Facing::motion, 360},
    .size = {.start = 0.5, .randomExtra = 0.5, .growth = -0.2, .max = 1},
    .opacity = {.fadeOut = -1, .fadeOutDelay = 1ms},
    .life = 1000ms,
    .weight = 0.4,
    .bounce = 0.5,
    .wandering = {200ms, 360},
    .colorChange = {-1, -1, -1},
    .removedOffScreen = true,
};

// The fade-out waits 3000 ms of a 4000 ms life, which leaves the last 1000 ms for it.
constexpr ParticleProperties kFountainDrops{
    .speed = {250},
    .opacity = {.start = 0, .fadeIn = 2, .fadeOut = -1, .fadeOutDelay = 3000ms},
    .life = 4000ms,
    .area = {140},
    .weight = 0.4,
    .bounce = 0.5,
};

}  // namespace

ParticleSandbox::ParticleSandbox(Stage& stage, GameFamily& family) : GameScene(stage, family) {
    auto& touchArea = addAt<Rectangle>(screen.centre(), Vec2{800, 800}, kBlack);
    climb::newZSclBG(kit, *this);
    genButtonKBL(kit, *this, ThemeButton::back, {screen.DL + 56, screen.DB - 32},
                 [this] { kit.crossFadeTo(settings.scnmnu); });
    defineTestTypes();

    auto& emitter = add<Emitter>(particles_);
    emitter.source = screen.centre();
    emitter.attach(genZSclParticle(kit.sheets, particles_, kLeafKind), kBurst);

    touchArea.onTouch = [this, &emitter](const Touch& touch) {
        // Moves and lifts are refused, so a finger that is dragged neither carries the emitter
        // along nor starts it again.
        if (touch.phase != Touch::Phase::began) return false;
        emitter.moveToScreen(touch.position);
        emitter.startOnce();
        kit.engine.console.print("Max Particles: {}", particles_.maxCount());
        kit.engine.console.print("Count Particles: {}", particles_.count());
        return true;
    };
}

void ParticleSandbox::destroy() {
    GameScene::destroy();
    kit.engine.console.print("sample scene removed");
}

/// They are there to be attached in the leaves' place.
void ParticleSandbox::defineTestTypes() {
    // The first frame of the same kind that the emitter's own leaves are made from.
    const Region leaf = kit.sheets.ofFamily(kClimbFamily.code).cut(ClimbFrame::particles(kLeafKind).front());
    particles_.define("Test1", {{leaf}, kDarkeningLeaves});
    particles_.define("Test2",
                      {{stage().pictures().load(TestBedPicture::drop.file).whole()}, kFountainDrops});
}

}  // namespace tufflo::prototypes

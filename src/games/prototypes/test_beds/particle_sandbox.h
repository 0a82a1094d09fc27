#pragma once

#include "engine/particles/particle_system.h"
#include "games/common/game_scene.h"

namespace tufflo::prototypes {

/// For trying particle types on the climb game's pictures: every touch fires a burst.
class ParticleSandbox : public GameScene {
public:
    ParticleSandbox(Stage& stage, GameFamily& family);

    void destroy() override;

private:
    void defineTestTypes();

    ParticleSystem particles_;
};

}  // namespace tufflo::prototypes

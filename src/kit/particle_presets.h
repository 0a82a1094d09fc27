#pragma once

#include "engine/particles/particle_type.h"

namespace tufflo {

/// How the particles of each effect behave, whatever they show.
struct ParticlePreset {
    static const ParticleProperties genLeaf, genGrass, genSmoke, genWool, genDebris, genImpact, genParty,
        genSplat, genRadical, genExplosion, genPopOut, genAim, genFail, genDash, genBackSmoke;
};

}  // namespace tufflo

/*
 * Defines the particle presets as constant data. Three functions build the presets that differ in
 * a few values only, and the rest are written out in full, naming just the properties they set and
 * leaving others at the defaults of `ParticleProperties`. A change inside one of the functions
 * therefore reaches both of its presets.
 */
#include "kit/particle_presets.h"

namespace tufflo {
namespace {

using Facing = ParticleProperties::Facing;

/// Every way, each particle pointing where it goes.
constexpr ParticleProperties::Direction kOutward{Facing::motion, 360};

// Sizes start between 0.5 and 0.5 + 0.7 = 1.2 and then shrink, so the maximum equals the largest
// start and cuts none of them down. Raise the random part and the maximum has to rise with it.
constexpr ParticleProperties whirledLeaves(float speed, float radius) {
    return {.speed = {speed, -2},
            .direction = kOutward,
            .size = {.start = 0.5, .randomExtra = 0.7, .growth = -0.2, .max = 1.2},
            .opacity = {.fadeOut = -0.8, .fadeOutDelay = 500ms},
            .life = 1400ms,
            .area = {radius},
            .wandering = {200ms, 360}};
}

// Starts at a size from 0.25 to 1 and may grow to 1.5, so even the largest has room to swell.
constexpr ParticleProperties puff(ParticleProperties::Speed speed, ParticleProperties::Direction direction) {
    return {.speed = speed,
            .direction = direction,
            .size = {.start = 0.25, .randomExtra = 0.75, .growth = 0.25, .max = 1.5},
            .opacity = {.fadeOut = -0.7, .fadeOutDelay = 200ms},
            .life = 1600ms,
            .area = {20}};
}

// A step of 45 degrees gives 360 / 45 = 8 places around a circle of radius 10. The sign of
// `speedChange` decides whether the ring gains speed or loses it.
constexpr ParticleProperties ring(float speedChange, Facing facing, ParticleProperties::Spin spin) {
    return {.speed = {75, speedChange},
            .direction = {facing, 360},
            .spin = spin,
            .size = {.start = 0.5, .randomExtra = 0.3, .growth = 2, .max = 2.25},
            .opacity = {.start = 0.8, .fadeOut = -0.75, .fadeOutDelay = 50ms},
            .life = 1200ms,
            .area = {.radius = 10, .ringStep = 45}};
}

}  // namespace

const ParticleProperties ParticlePreset::genLeaf = whirledLeaves(350, 0);
// Slower than the leaves, and spread over a radius of 35 where they all start from one point.
const ParticleProperties ParticlePreset::genGrass = whirledLeaves(150, 35);
const ParticleProperties ParticlePreset::genWool = puff({25, -0.1}, kOutward);
const ParticleProperties ParticlePreset::genBackSmoke = puff({50, -1}, {Facing::emitter, 45});
const ParticleProperties ParticlePreset::genRadical = ring(+1, Facing::motion, {});
const ParticleProperties ParticlePreset::genExplosion = ring(-1, Facing::fixed, {360, 180});

const ParticleProperties ParticlePreset::genSmoke{
    .speed = {30, -0.1},
    .direction = kOutward,
    .size = {.start = 0.5, .randomExtra = 1, .growth = 0.5, .max = 4},
    .opacity = {.fadeOut = -0.4, .fadeOutDelay = 300ms},
    .life = 2400ms,
};

// The only preset with a bounce. Its weight is a hundred times that of `genSplat`.
const ParticleProperties ParticlePreset::genDebris{
    .speed = {180, +1},
    .direction = kOutward,
    .size = {.start = 0.3, .randomExtra = 0.7, .growth = -0.2, .max = 1},
    .opacity = {.fadeOut = -0.75, .fadeOutDelay = 500ms},
    .life = 1200ms,
    .weight = 0.8,
    .bounce = 0.5,
};

const ParticleProperties ParticlePreset::genImpact{
    .direction = {Facing::fixed, 90},
    .spin = {360, 360},
    .size = {.start = 2, .randomExtra = 1, .growth = -2, .max = 3},
    .opacity = {.start = 0, .fadeIn = 5, .fadeOut = -2, .fadeOutDelay = 200ms},
    .life = 600ms,
};

// Lives far longer than the other presets: the fade waits 4800ms and has the remaining 7200ms to
// work in.
const ParticleProperties ParticlePreset::genParty{
    .speed = {60},
    .direction = {Facing::fixed, 90},
    .spin = {360, 90},
    .size = {.start = 0.3, .randomExtra = 0.7, .growth = 0.1, .max = 1.5},
    .opacity = {.fadeOut = -0.15, .fadeOutDelay = 4800ms},
    .life = 12000ms,
};

// Starts small, from 0.1 to 0.4, and grows fast towards a common limit of 1, which evens out the
// random start.
const ParticleProperties ParticlePreset::genSplat{
    .spin = {360},
    .size = {.start = 0.1, .randomExtra = 0.3, .growth = 5, .max = 1},
    .opacity = {.start = 0.85, .fadeOut = -0.75},
    .life = 1200ms,
    .area = {35},
    .weight = 0.008,
};

const ParticleProperties ParticlePreset::genPopOut{
    .speed = {30},
    .direction = kOutward,
    .spin = {360},
    .size = {.start = 0.5, .randomExtra = 0.3, .growth = 5, .max = 1.5},
    .opacity = {.start = 0.8, .fadeOut = -1.5, .fadeOutDelay = 50ms},
    .life = 500ms,
    .area = {35},
};

// Shrinks from 4, so the limit that counts is a minimum: the size stops at 0.8 instead of running
// on towards nothing.
const ParticleProperties ParticlePreset::genAim{
    .size = {.start = 4, .growth = -3, .min = 0.8},
    .opacity = {.start = 0.15, .fadeIn = 2.5, .fadeOut = -1.25, .fadeOutDelay = 600ms},
    .life = 1800ms,
    .removedOffScreen = true,
};

const ParticleProperties ParticlePreset::genFail{
    .size = {.start = 0.5, .randomExtra = 0.2, .growth = 2.5, .max = 1.2},
    .opacity = {.start = 0.8, .fadeOut = -0.75, .fadeOutDelay = 1000ms},
    .life = 3000ms,
};

// The anchor is the middle of the right edge, so as the particle shrinks from 1.2 to no less than
// 0.5 that edge holds its place and the left one draws in.
const ParticleProperties ParticlePreset::genDash{
    .speed = {5, -1},
    .direction = {Facing::emitter},
    .size = {.start = 1.2, .growth = -1, .min = 0.5},
    .opacity = {.fadeIn = 2.5, .fadeOut = -1.25},
    .life = 1800ms,
    .anchor = {1, 0.5},
    .removedOffScreen = true,
};

}  // namespace tufflo

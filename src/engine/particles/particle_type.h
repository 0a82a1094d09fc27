#pragma once

#include <limits>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"
#include "engine/time/millis.h"

namespace tufflo {

/// How the particles of a type are born, move and fade. Rates are per second unless they say otherwise, and
/// directions are degrees clockwise from straight up.
struct ParticleProperties {
    struct Speed {
        float start = 0;
        float change = 0;  ///< per frame
    } speed;

    /// Which way a particle's picture is turned, before its spin.
    enum class Facing { fixed, motion, emitter };
    struct Direction {
        Facing facing = Facing::fixed;
        float spread = 0;  ///< the whole fan around the emitter's direction
    } direction;

    struct Spin {
        float randomStart = 0;
        float speed = 0;
    } spin;

    struct Size {
        float start = 1;
        float randomExtra = 0;
        float growth = 0;
        float min = 0;
        float max = std::numeric_limits<float>::max();
    } size;

    struct Opacity {
        float start = 1;
        float fadeIn = 0;
        float fadeOut = 0;  ///< negative
        Millis fadeOutDelay{};
    } opacity;

    Millis life;

    /// Where a particle is born: anywhere on a disc, or with a step on every so many degrees of its rim.
    struct Area {
        float radius = 0;
        int ringStep = 0;
    } area;

    float weight = 0;  ///< its share of gravity
    float bounce = 0;  ///< its share of speed kept after hitting the bottom of the screen; 0 falls through

    /// A turn by chance at every interval.
    struct Wandering {
        Millis interval{};
        float largestTurn = 0;  ///< the whole fan
    } wandering;

    Vec2 anchor{0.5, 0.5};
    Color colorChange = kClear;  ///< of red, green and blue
    bool removedOffScreen = false;
};

/// A particle type as the particle system holds it. Each particle shows one of the pictures, by chance.
struct NamedParticleType {
    std::vector<Region> pictures;
    ParticleProperties properties;
};

}  // namespace tufflo

/*
 * Wraps the drawings of the cast so that an actor's ground line falls on the origin, and supplies
 * two gaits for the animals. A caller turns a phase into a pose with trot or gallop and passes it
 * to sheep or wolf.
 */
#pragma once

#include "art/cast/monkey.h"
#include "art/cast/sheep.h"
#include "art/cast/wolf.h"

// The cast, stood on the origin and moving smoothly with a phase from 0 to 1.

namespace tufflo::art::vignette {

inline void sheep(const Canvas& canvas, SheepLook look, const Pose& pose = {},
                  SpriteView view = SpriteView::side) {
    drawSheep(canvas.at({0, -kSheepGround}), look, view, pose);
}

inline void wolf(const Canvas& canvas, WolfLook look, const Pose& pose = {}) {
    drawWolf(canvas.at({0, -kWolfGround}), look, SpriteView::side, pose);
}

inline void monkey(const Canvas& canvas, MonkeyRole role, const Stance& stance) {
    drawMonkey(canvas.at({0, -kFigureGround}), role, stance);
}

// Diagonal legs swing together and the other pair swings against them. The lift runs at twice the
// legs' rate, so the body rises twice in a cycle.
inline Pose trot(double phase, Face face = {}) {
    const double reach = 32 * swing(phase + 0.25);
    return {.lift = 1 + swing(2 * phase),
            .fore{reach, -reach},
            .hind{-reach, reach},
            .headTilt = 4 * swing(phase),
            .perk = 0.5 * swing(phase),
            .face = face};
}

// The forelegs move together and the hind legs against them. At a stretch of 1 they stand at 70
// and 50 in front and -60 and -40 behind.
inline Pose gallop(double phase, Face face) {
    const double stretch = swing(phase + 0.25);
    return {.lift = 2.5 + stretch,
            .pitch = -3 + 5 * swing(phase),
            .fore{35 + 35 * stretch, 20 + 30 * stretch},
            .hind{-28 - 32 * stretch, -14 - 26 * stretch},
            .perk = -0.6 * stretch,
            .face = face};
}

}  // namespace tufflo::art::vignette

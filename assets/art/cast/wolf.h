#pragma once

#include "art/cast/pose.h"

// The wolf. It fits 64 by 64 units around the origin, and from the side it faces right.

namespace tufflo::art {

constexpr double kWolfGround = 27;

/// With its shadow. Disguises and the boss's trappings show from the side only.
void drawWolf(const Canvas& canvas, WolfLook look, SpriteView view, const Pose& pose = {});

/// Grows some 20 units upwards from the origin and curls to the left.
void drawWolfTail(const Canvas& canvas, WolfLook look);

}  // namespace tufflo::art

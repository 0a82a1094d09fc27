#pragma once

#include "art/cast/figure.h"
#include "frames/park_sprites.h"

// The monkeys, seen from the front. One fits 64 by 64 units around the origin.

namespace tufflo::art {

/// The monkey of a role, empty-handed and without a shadow.
void drawMonkey(const Canvas& canvas, MonkeyRole role, const Stance& stance = {});
/// The head alone; about 36 units from ear to ear.
void drawMonkeyHead(const Canvas& canvas, MonkeyRole role, Face face = {});

/// With its shadow and the tool of its trade: at rest, or using it.
void drawMonkeyAtWork(const Canvas& canvas, MonkeyRole role, bool inAction = false);
/// With its shadow. `cheer` counts from 1, and `step` is 0 or 1.
void drawMonkeyCheering(const Canvas& canvas, MonkeyRole role, int cheer, int step);

}  // namespace tufflo::art

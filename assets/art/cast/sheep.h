#pragma once

#include "art/cast/pose.h"

// The sheep. It fits 42 by 42 units around the origin, and from the side it faces right.

namespace tufflo::art {

constexpr double kSheepGround = 17;

Tones fleeceOf(SheepLook look);

/// With its shadow: `drawSheep(canvas, SheepLook::white, SpriteView::side, poseOf(SpriteAction::walk))`.
void drawSheep(const Canvas& canvas, SheepLook look, SpriteView view, const Pose& pose = {});
/// The head alone, from the front; about 28 units from ear to ear.
void drawSheepHead(const Canvas& canvas, SheepLook look, Face face = {}, double perk = 0);
/// An oval of wool with a few curls in it.
void drawFleece(const Canvas& canvas, const Tones& wool, double radiusX, double radiusY);

}  // namespace tufflo::art

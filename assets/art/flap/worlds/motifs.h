#pragma once

#include "art/flap/worlds/landscape.h"
#include "art/flap/worlds/world.h"

// What several worlds have in common. Whatever stands on the ground has its foot at the origin.

namespace tufflo::art::flap {

/// Floods the sky from its zenith to the horizon.
void drawAir(const Canvas& canvas, Color zenith, Color middle, Color horizon);
/// A sun or a moon in rings of its own light.
void drawOrb(const Canvas& canvas, Point centre, double radius, Color color);
/// Spreads a motif over the sky, down to `bottom`.
void sprinkle(const Canvas& canvas, int count, double bottom, const Motif& motif);
void drawStars(const Canvas& canvas, int count, double bottom);
/// Shafts of light that fan out downwards from `source`.
void drawRays(const Canvas& canvas, Point source, Color color);
/// About 100 wide and 40 high, on a flat base.
void drawCloud(const Canvas& canvas, const Tones& tones);
void drawGull(const Canvas& canvas, Color color);

/// Leaves that spring from one point: a fern, a tuft of grass, an agave.
Shape rosette(int leaves, double length, double width, double spreadDegrees = 140);
void drawPalm(const Canvas& canvas, double height, double lean, Color trunk, Color fronds);
/// A peak with a shaded side; returns its outline, within which snow or lava can be laid.
Shape drawMountain(const Canvas& canvas, double halfWidth, double height, const Tones& rock);
/// Half an oval: a boulder, a dome, the cap of a mushroom.
Shape mound(double halfWidth, double height);

// Pipes.

constexpr double kPipeLength = 512;
constexpr double kShaftWidth = 54;
constexpr double kMouthWidth = 60;

Shape pipeShaft();
/// A ring round the pipe, from `top` down.
Shape pipeCollar(double top, double height, double rounding = 4);
/// Outlines part of a pipe and shades it as an upright cylinder, which looks the same upside down.
void paintTube(const Canvas& canvas, const Shape& part, const Tones& tones, double outline = kOutline);

}  // namespace tufflo::art::flap

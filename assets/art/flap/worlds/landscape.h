#pragma once

#include "art/toolkit/toolkit.h"

// The means of drawing a strip whose right edge meets its left.

namespace tufflo::art::flap {

constexpr double kStripWidth = 512;

/// A rolling line across the strip: hills, dunes, waves, the edge of the turf.
struct Ridge {
    double y;
    double swell = 0;  ///< How far it rises and falls.
    int waves = 1;
    double phase = 0;

    double heightAt(double x) const;
    Shape crest() const;
    Shape below() const;
    Shape above() const;
};

/// Draws one thing about the origin. It may take its size or colour from `random`.
using Motif = std::function<void(const Canvas&, Random& random)>;

/// Draws a thing, and again at the far edge of the strip in case it reaches over the near one.
void place(const Canvas& canvas, Point at, const std::function<void(const Canvas&)>& draw);

/// How a motif is repeated along a strip.
struct Row {
    int count;
    Ridge along;
    double depth = 0;     ///< Each lies up to this far below the ridge.
    double smallest = 1;  ///< Each is scaled by between this and 1.
    double stray = 0.3;   ///< How far each may leave its even place, as a share of the spacing.
};

void scatter(const Canvas& canvas, const Row& row, const Motif& motif);
/// The same for a motif that is one shape in one colour.
void scatter(const Canvas& canvas, const Row& row, const Shape& shape, const Fill& fill);

/// The top of the ground: a layer down to `underside`, with a light rim and a dark edge that say it is solid.
void drawTopsoil(const Canvas& canvas, double top, const Ridge& underside, const Tones& tones);

}  // namespace tufflo::art::flap

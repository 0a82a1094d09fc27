#pragma once

#include "art/toolkit/toolkit.h"

// The backdrops and stage props of posters and side views. A prop stands on the origin.

namespace tufflo::art::scenery {

enum class Growth { orchard, jungle };

/// The place and the time of day.
struct Landscape {
    Color zenith;
    Color haze;  ///< The sky at the horizon, which distant things fade into.
    Color ground = palette::kMeadow;
    Growth growth = Growth::orchard;
};

/// Fills `area`, which has the origin on its ground; the horizon lies a little above that.
void drawLandscape(const Canvas& canvas, const Box& area, const Landscape& landscape);
/// Beams that spread from the origin.
void drawRays(const Canvas& canvas, Color color);

void drawCloud(const Canvas& canvas);
void drawBush(const Canvas& canvas);
void drawTallGrass(const Canvas& canvas);
void drawFence(const Canvas& canvas, int posts);
void drawRock(const Canvas& canvas);
void drawCane(const Canvas& canvas, double height, double width);
void drawFinishFlag(const Canvas& canvas, double phase);
void drawBalloon(const Canvas& canvas, Point knot, const Tones& tones);
/// A string of pennants that sags between two points.
void drawBunting(const Canvas& canvas, Point from, Point to);

/// Streaks that trail to the left of the origin.
void drawSpeedLines(const Canvas& canvas, double phase);
void drawDust(const Canvas& canvas, double phase);
void drawSparkle(const Canvas& canvas, Point centre, double radius);

}  // namespace tufflo::art::scenery

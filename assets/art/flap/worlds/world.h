#pragma once

#include <string_view>
#include <vector>

#include "art/toolkit/toolkit.h"
#include "frames/flap.h"

// A world of the flap game. Its sky, strips and ground are all drawn where they will stand on a screen of 320
// by 480, with the origin at the top left, so that their heights can be compared at a glance.

namespace tufflo::art::flap {

using Scenery = void (*)(const Canvas&);

/// A band of scenery that scrolls. Only what lies within its frame's height of `centreY` is kept.
struct Strip {
    SheetFrame frame;
    double centreY;
    Scenery draw;
    bool hangs = false;  ///< From the top of the screen, however tall that is.
};

struct World {
    std::string_view name;
    FlapWorldFrames frames;
    double surface;  ///< The height at which the flyer meets the ground.
    Scenery sky;
    std::vector<Strip> strips;  ///< From back to front.
    Scenery ground;
    Scenery pipe;  ///< With the middle of its mouth at the origin. Every other pipe is shown upside down.
};

World jungle();
World beach();
World cave();
World snow();
World city();
World desert();
World sea();
World space();

/// The world with a pipe in it, filling a window that is about twice as wide as it is high.
void drawView(const Canvas& canvas, const World& world, const Box& window);

/// Draws the sheets of every world, and its picture for the shop.
void addWorlds(Portfolio& portfolio);

}  // namespace tufflo::art::flap

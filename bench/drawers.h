#pragma once

#include <memory>

#include "bench/output.h"
#include "bench/pasture.h"

namespace tufflo::bench {

/// Draws the pasture onto an output, one frame at a time.
class Drawer {
public:
    virtual ~Drawer() = default;
    /// Moves everything on by one frame, draws it unless told not to, and presents it once its pixels are
    /// there.
    virtual void frame(bool drawn = true) = 0;
};

/// Through the engine: a tile map with its sprites sorted by depth, an emitter and a text.
std::unique_ptr<Drawer> engineDrawer(const Pasture& pasture, const std::string& assetFolder, Output& output);

/// The same quads, each drawn by SDL itself as a plain program would draw them.
std::unique_ptr<Drawer> bareDrawer(const Pasture& pasture, const std::string& assetFolder, Output& output);

}  // namespace tufflo::bench

#pragma once

#include <memory>

#include "bench/pasture.h"

namespace tufflo::bench {

/// Draws the pasture, one frame at a time, into pixels of its own.
class Drawer {
public:
    virtual ~Drawer() = default;
    /// Moves everything on by one frame, draws it unless told not to, and waits until the pixels are there.
    virtual void frame(bool drawn = true) = 0;
    /// Writes what the last frame showed.
    virtual void save(const std::string& path) = 0;
};

/// Through the engine: a tile map with its sprites sorted by depth, an emitter and a text.
std::unique_ptr<Drawer> engineDrawer(const Pasture& pasture, const std::string& assetFolder);

/// The same quads, each drawn by SDL itself as a plain program would draw them.
std::unique_ptr<Drawer> bareDrawer(const Pasture& pasture, const std::string& assetFolder);

}  // namespace tufflo::bench

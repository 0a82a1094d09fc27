#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/texture.h"

namespace tufflo {

/// Where a picture is clear and where it is opaque, unit by unit. Filling pixels is most of a frame's cost,
/// and this lets the painter leave out a frame's clear margins and draw ground without blending.
class Coverage {
public:
    Coverage(const SDL_Surface& pixels, int density);

    /// The part of `frame` that holds anything, with a unit to spare for smoothing.
    Rect ink(const Rect& frame) const;
    bool opaque(const Rect& frame) const;

private:
    enum Holds : std::uint8_t { kInk = 1, kGap = 2 };

    Rect extentOf(Holds what, const Rect& frame) const;

    int width_;
    int height_;
    std::vector<std::uint8_t> units_;
};

}  // namespace tufflo

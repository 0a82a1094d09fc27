/*
 * Boils a 32-bit surface down to one byte of flags per unit, then answers questions about frames
 * from those flags alone. The constructor gathers the flags of each density-by-density block, so
 * one unit can hold both ink and a gap. Both queries rest on the same scan, which bounds the units
 * that carry a given flag.
 */
#include "engine/render/coverage.h"

#include <SDL_surface.h>

#include <span>

namespace tufflo {

Coverage::Coverage(const SDL_Surface& pixels, int density)
    : width_(pixels.w / density), height_(pixels.h / density), units_(width_ * height_) {
    for (int y = 0; y < height_ * density; ++y) {
        const auto* pixel = static_cast<const std::uint32_t*>(pixels.pixels) + y * pixels.pitch / 4;
        // At density 2, pixel rows 4 and 5 both land in unit row 2.
        for (std::uint8_t& unit : std::span(units_).subspan(y / density * width_, width_)) {
            for (int x = 0; x < density; ++x) {
                const auto alpha = *pixel++ >> 24;
                // A half-clear pixel, say of alpha 128, sets both flags.
                unit |= (alpha > 0 ? kInk : 0) | (alpha < 255 ? kGap : 0);
            }
        }
    }
}

Rect Coverage::ink(const Rect& frame) const {
    const Rect extent = extentOf(kInk, frame);
    return extent.empty() ? extent : extent.grown(1).intersected(frame);
}

bool Coverage::opaque(const Rect& frame) const {
    return extentOf(kGap, frame).empty();
}

Rect Coverage::extentOf(Holds what, const Rect& frame) const {
    const Rect area = frame.intersected(Rect::at({}, {width_, height_}));
    Rect extent;
    for (auto y = static_cast<int>(area.top); y < area.bottom; ++y) {
        const std::uint8_t* row = &units_[y * width_];
        auto left = static_cast<int>(area.left);
        auto right = static_cast<int>(area.right);
        while (left < right && !(row[left] & what)) ++left;
        while (left < right && !(row[right - 1] & what)) --right;
        extent = extent.united(Rect::at({left, y}, {right - left, 1}));
    }
    return extent;
}

}  // namespace tufflo

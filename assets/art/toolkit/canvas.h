#pragma once

#include <functional>
#include <memory>

#include "art/toolkit/fill.h"
#include "art/toolkit/palette.h"
#include "art/toolkit/shape.h"

struct _cairo;  // NOLINT(bugprone-reserved-identifier): cairo's own name for cairo_t

namespace tufflo::art {

constexpr double kOutline = 1.6;

enum class Highlight {
    none,
    rim,   ///< A sliver along the upper edge, which suits any shape.
    spot,  ///< A gleam at the upper left, for round and shiny things.
};

/// How `Canvas::paint` finishes a shape. The light comes from above, a little to the left.
struct Finish {
    double outline = kOutline;  ///< Its width, all of it outside the shape; 0 for ground and distance.
    double shade = -1;          ///< How deep the shade is. Left negative, it follows from the shape's size.
    Highlight highlight = Highlight::rim;
    Color ink = palette::kPlum;
};

/// A view of the picture being drawn, with its own origin, scale and clip. Views are cheap values and never
/// change, so there is nothing to restore:
///
///     drawEar(canvas.at({-6, -9}).rotated(pose.earDroop));
///     canvas.inside(head).fill(muzzle, palette::kCream);
class Canvas {
public:
    Canvas(_cairo* context, const Transform& transform, const Box& frame)
        : context_(context), transform_(transform), frame_(frame) {}

    /// The whole picture, in the units of the view that the drawing was first given.
    const Box& frame() const { return frame_; }

    Canvas at(Point origin) const { return transformed(Transform::move(origin)); }
    Canvas rotated(double degrees, Point pivot = {}) const {
        return transformed(Transform::rotate(degrees, pivot));
    }
    Canvas scaled(double factor) const { return scaled(factor, factor); }
    Canvas scaled(double x, double y) const { return transformed(Transform::scale(x, y)); }
    Canvas mirrored() const { return scaled(-1, 1); }
    Canvas transformed(const Transform& transform) const;
    /// A view that draws only within the shape.
    Canvas inside(const Shape& shape) const { return clipped(shape, true); }
    /// A view that spares the shape, whose parts must not overlap.
    Canvas outside(const Shape& shape) const { return clipped(shape, false); }

    /// The house style: a flat fill, one shade, one highlight, and one outline round the whole.
    void paint(const Shape& shape, const Tones& tones, const Finish& finish = {}) const;
    /// A fill and an outline only, for small parts.
    void flat(const Shape& shape, const Fill& fill, double outline = kOutline,
              Color ink = palette::kPlum) const;
    void fill(const Shape& shape, const Fill& fill) const;
    /// Fills all that the view can reach.
    void flood(const Fill& fill) const;
    /// With round ends and corners.
    void stroke(const Shape& shape, const Fill& fill, double width) const;
    /// Makes the area clear again, in the picture or in the group being drawn.
    void erase(const Shape& shape) const;
    /// The soft oval that something casts on the ground.
    void shadow(Point centre, double radiusX, double radiusY, Color color = palette::kGroundShadow) const;
    /// A round light that fades to nothing at its rim.
    void glow(Point centre, double radius, Color color) const;

    // Groups: whatever `draw` draws, through any view, is treated as one thing.

    void faded(double opacity, const std::function<void()>& draw) const;
    /// Washed with a colour as strongly as that colour is opaque; an opaque one leaves a silhouette.
    void tinted(const Fill& wash, const std::function<void()>& draw) const;
    /// With a border round its silhouette, like a sticker.
    void bordered(double width, Color color, const std::function<void()>& draw) const;

private:
    struct Clip;
    class Scope;

    Canvas clipped(const Shape& shape, bool keepsInside) const;

    _cairo* context_;
    Transform transform_;
    Box frame_;
    std::shared_ptr<const Clip> clip_;
};

}  // namespace tufflo::art

/*
 * Keeps a list of drawings with their places and runs them whenever a bitmap is wanted. The draw()
 * overloads all end in the one that takes a Box, where the bounds are checked. render() then runs
 * the drawings in the order they were added, each through drawInto() on a Cairo surface laid over
 * its part of the shared bitmap.
 */
#include "art/toolkit/sheet.h"

#include <cairo.h>

#include <stdexcept>

namespace tufflo::art {

namespace {

/// Gives the drawing a surface that is only its own part of the bitmap.
void drawInto(Bitmap& bitmap, const Box& area, int scale, const Drawing& drawing) {
    // Cutting to whole units before scaling keeps places the same at each resolution: 3.7 at scale
    // 4 is 12 and not 14.
    const auto pixels = [scale](double length) { return static_cast<int>(length) * scale; };
    std::uint32_t* corner = &bitmap.pixels[pixels(area.top) * bitmap.width + pixels(area.left)];
    // The stride is a row of the whole bitmap, while the width and height are those of the area,
    // so Cairo clips the drawing there. The surface borrows the pixels and does not own them.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        reinterpret_cast<unsigned char*>(corner), CAIRO_FORMAT_ARGB32, pixels(area.width),
        pixels(area.height), bitmap.width * sizeof *corner);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface), cairo_destroy);
    // The context holds its own reference to the surface.
    cairo_surface_destroy(surface);

    const Transform centred =
        Transform::scale(scale, scale) * Transform::move({area.width / 2, area.height / 2});
    drawing(Canvas(context.get(), centred, Box::around({}, area.width, area.height)));

    // A Cairo context keeps its first error, so one check after the drawing is enough.
    if (const cairo_status_t status = cairo_status(context.get()); status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("the picture at " + std::to_string(pixels(area.left)) + ", " +
                                 std::to_string(pixels(area.top)) + ": " + cairo_status_to_string(status));
    }
}

}  // namespace

void Sheet::draw(const SheetFrame& frame, Drawing drawing) {
    draw(Box{1.0 * frame.left(), 1.0 * frame.top(), 1.0 * frame.width, 1.0 * frame.height},
         std::move(drawing));
}

void Sheet::draw(const FrameRun& run, const std::function<void(const Canvas&, int)>& drawing) {
    for (int index = 0; index < run.count; ++index) {
        // The drawing and its index are copied, since the lambda runs long after this loop.
        draw(run[index], [drawing, index](const Canvas& canvas) { drawing(canvas, index); });
    }
}

void Sheet::draw(const Box& area, Drawing drawing) {
    // drawInto() counts on this check when it works out pixel addresses.
    if (area.left < 0 || area.top < 0 || area.right() > width_ || area.bottom() > height_) {
        throw std::out_of_range("a picture lies beyond its sheet");
    }
    pictures_.push_back({area, std::move(drawing)});
}

Bitmap Sheet::render(int scale) const {
    Bitmap bitmap{width_ * scale, height_ * scale};
    for (const auto& [area, drawing] : pictures_) drawInto(bitmap, area, scale, drawing);
    return bitmap;
}

}  // namespace tufflo::art

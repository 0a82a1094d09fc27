/*
 * Draws into a surface in memory through SDL's software renderer and reads the result back as
 * colours. The renderer uses the surface without owning it, so the surface is declared first and
 * thus destroyed last.
 */
#include "engine/render/offscreen_canvas.h"

#include <SDL_render.h>

#include <span>

#include "engine/core/fault.h"

namespace tufflo {

OffscreenCanvas::OffscreenCanvas(Vec2 pixelSize)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::lround(pixelSize.x), std::lround(pixelSize.y), 32,
                                              SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
    // One check covers both steps, as SDL gives no renderer for a null surface.
    if (!renderer_) throw Fault("Cannot make a canvas: {}", SDL_GetError());
}

Color OffscreenCanvas::pixel(int x, int y) const {
    const SDL_Rect area{x, y, 1, 1};
    // Zeroed, so a failed read gives black.
    Uint8 rgb[4]{};
    SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, rgb, sizeof rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f};
}

std::vector<std::uint32_t> OffscreenCanvas::pixels() const {
    const std::span<const std::uint32_t> all(static_cast<const std::uint32_t*>(surface_->pixels),
                                             static_cast<std::size_t>(surface_->pitch / 4 * surface_->h));
    std::vector<std::uint32_t> colors(all.begin(), all.end());
    for (std::uint32_t& color : colors) color &= 0xffffff;  // the fourth byte is unused
    return colors;
}

}  // namespace tufflo

#include "engine/render/offscreen_canvas.h"

#include <SDL_render.h>

#include "engine/core/fault.h"

namespace tufflo {

OffscreenCanvas::OffscreenCanvas(Vec2 pixelSize)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, std::lround(pixelSize.x), std::lround(pixelSize.y), 32,
                                              SDL_PIXELFORMAT_RGB888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {
    if (!renderer_) throw Fault("Cannot make a canvas: {}", SDL_GetError());
}

Color OffscreenCanvas::pixel(int x, int y) const {
    const SDL_Rect area{x, y, 1, 1};
    Uint8 rgb[4]{};
    SDL_RenderReadPixels(renderer_.get(), &area, SDL_PIXELFORMAT_RGBA32, rgb, sizeof rgb);
    return {rgb[0] / 255.0f, rgb[1] / 255.0f, rgb[2] / 255.0f};
}

}  // namespace tufflo

#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/color.h"
#include "engine/render/texture.h"

namespace tufflo {

/// Something to draw on where there is no window. It needs no display and no SDL_Init.
class OffscreenCanvas {
public:
    explicit OffscreenCanvas(Vec2 pixelSize);

    SDL_Renderer& renderer() const { return *renderer_; }
    /// What has been drawn, row by row, each pixel as 0xRRGGBB.
    std::vector<std::uint32_t> pixels() const;

    /// What has been drawn at a pixel.
    Color pixel(int x, int y) const;

private:
    SdlPointer<SDL_Surface> surface_;
    SdlPointer<SDL_Renderer> renderer_;
};

}  // namespace tufflo

/*
 * Wraps an SDL texture with its size, density and version. The constructors either leave a usable
 * texture or throw, and each later change of pixels or sampling first resets the version, so that
 * a number given to the old pixels is not taken for the new.
 */
#include "engine/render/texture.h"

#include <SDL_render.h>

#include "engine/core/fault.h"

namespace tufflo {

void SdlDeleter::operator()(SDL_Renderer* renderer) const {
    SDL_DestroyRenderer(renderer);
}

void SdlDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

void SdlDeleter::operator()(SDL_Texture* texture) const {
    SDL_DestroyTexture(texture);
}

Texture::Texture(SDL_Renderer& renderer, int width, int height, float density, Use use)
    : texture_(SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_ARGB8888,
                                 use == Use::target ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC,
                                 width, height)),
      pixelSize_(width, height),
      density_(density),
      use_(use) {
    if (!texture_) throw Fault("Cannot make a texture of {} by {}: {}", width, height, SDL_GetError());
    setFilter(Filter::linear);
}

// The other constructor has finished by the time the body runs, so a throw here still destroys the
// SDL texture.
Texture::Texture(SDL_Renderer& renderer, const SDL_Surface& pixels, float density)
    : Texture(renderer, pixels.w, pixels.h, density, Use::picture) {
    if (!paste(pixels, 0, 0)) {
        throw Fault("Cannot fill a texture of {} by {}: {}", pixels.w, pixels.h, SDL_GetError());
    }
}

void Texture::setFilter(Filter filter) {
    changed();
    SDL_SetTextureScaleMode(sdl(), filter == Filter::linear ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
}

// SDL copies the rows as they are, without converting them, so the surface must already have the
// texture's format.
bool Texture::paste(const SDL_Surface& pixels, int left, int top) {
    changed();
    const SDL_Rect area{left, top, pixels.w, pixels.h};
    return SDL_UpdateTexture(sdl(), &area, pixels.pixels, pixels.pitch) == 0;
}

}  // namespace tufflo

#pragma once

#include <deque>
#include <optional>

#include "engine/render/texture.h"

namespace tufflo {

/// Packs the pictures of characters onto shared pages, shelf by shelf, so that a text is one batch and
/// changing it makes no texture.
class GlyphAtlas {
public:
    explicit GlyphAtlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    struct Entry {
        Region region;
        Vec2 centre;  ///< the pixel of the given surface on which the region is centred
    };
    /// Keeps only the inked part of the surface; a surface with no ink gives an empty region. Nothing when
    /// the renderer could not take the pixels (SDL_GetError says why).
    std::optional<Entry> add(SDL_Surface& pixels, float density);

    void clear() { pages_.clear(); }

private:
    /// Throws a Fault when a page is needed and the renderer has no room for it.
    Vec2 reserve(Vec2 size, float density);

    SDL_Renderer& renderer_;
    std::deque<Texture> pages_;
    Vec2 cursor_;
    float shelfHeight_ = 0;
};

}  // namespace tufflo

/*
 * Cuts the inked part out of a character's surface, finds room for it on the last page and pastes
 * it there. Earlier pages take no more pictures but stay in the deque, which moves none of its
 * elements when it grows at the end, so the page pointers in entries hold until the pages are
 * cleared.
 */
#include "engine/render/glyph_atlas.h"

#include <SDL_surface.h>

#include "engine/core/fault.h"
#include "engine/render/coverage.h"

namespace tufflo {
namespace {

constexpr int kPageSide = 1024;

/// Clear white, so that smoothing at a character's rim mixes in no other colour.
constexpr Uint32 kBlank = 0x00ffffff;

}  // namespace

std::optional<GlyphAtlas::Entry> GlyphAtlas::add(SDL_Surface& pixels, float density) {
    const Rect inked = Coverage(pixels, 1).ink(Rect::at({}, {pixels.w, pixels.h}));
    if (inked.empty()) return Entry{};

    // The extra pixel is a blank rim, and may lie outside the surface: ink in column 0 makes
    // `cut.left` -1, and the copy is shifted right by 1.
    const Rect cut = inked.grown(1);
    const SdlPointer<SDL_Surface> copy(SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(cut.width()), static_cast<int>(cut.height()), 32, SDL_PIXELFORMAT_ARGB8888));
    if (!copy) return std::nullopt;
    SDL_FillRect(copy.get(), nullptr, kBlank);
    SDL_Rect shift{static_cast<int>(-cut.left), static_cast<int>(-cut.top)};
    // Copies alpha as it is instead of blending it into the blank ground.
    SDL_SetSurfaceBlendMode(&pixels, SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(&pixels, nullptr, copy.get(), &shift) != 0) return std::nullopt;

    Vec2 corner;
    try {
        corner = reserve(cut.size(), density);
    } catch (const Fault&) {
        return std::nullopt;
    }
    if (!pages_.back().paste(*copy, static_cast<int>(corner.x), static_cast<int>(corner.y))) {
        return std::nullopt;
    }
    const Rect frame = Rect::at(corner / density, cut.size() / density);
    return Entry{{&pages_.back(), frame, frame}, cut.centre()};
}

Vec2 GlyphAtlas::reserve(Vec2 size, float density) {
    if (cursor_.x + size.x > kPageSide) {
        cursor_ = {0, cursor_.y + shelfHeight_};
        shelfHeight_ = 0;
    }
    // After `clear()` this also drops the stale cursor.
    if (pages_.empty() || cursor_.y + size.y > kPageSide) {
        const int side = std::max({kPageSide, static_cast<int>(size.x), static_cast<int>(size.y)});
        pages_.emplace_back(renderer_, side, side, density, Texture::Use::picture);
        cursor_ = {};
        shelfHeight_ = 0;
    }
    const Vec2 corner = cursor_;
    cursor_.x += size.x;
    shelfHeight_ = std::max(shelfHeight_, size.y);
    return corner;
}

}  // namespace tufflo

#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace tufflo {

struct SdlDeleter {
    void operator()(SDL_Renderer* renderer) const;
    void operator()(SDL_Surface* surface) const;
    void operator()(SDL_Texture* texture) const;
};
template <class T>
using SdlPointer = std::unique_ptr<T, SdlDeleter>;

/// How a texture is sampled when it is not drawn pixel for pixel.
enum class Filter { linear, nearest };

/// Pixels that the renderer can draw, and how many of them make one content unit.
///
/// The painter that draws it numbers its pixels, and they lose that number whenever they may change: pasted
/// into, sampled otherwise, or drawn onto as a target.
class Texture {
public:
    enum class Use { picture, target };

    /// Blank. Throws a Fault when the renderer has no room for it.
    Texture(SDL_Renderer& renderer, int width, int height, float density, Use use);
    /// A copy of a surface in `SDL_PIXELFORMAT_ARGB8888`. Throws a Fault when the renderer cannot make it or
    /// take the pixels.
    Texture(SDL_Renderer& renderer, const SDL_Surface& pixels, float density);

    /// Overwrites a part with a surface in `SDL_PIXELFORMAT_ARGB8888`, and answers whether the renderer took
    /// it (SDL_GetError says why not).
    bool paste(const SDL_Surface& pixels, int left, int top);

    void setFilter(Filter filter);

    /// Drawn onto, and so among the textures whose pixels the renderer may lose on its own.
    bool isTarget() const { return use_ == Use::target; }

    /// The number that `Painter` gave the pixels, 0 when they have changed since or were never drawn (a
    /// target's number also lapses when the renderer loses the pixels of its targets).
    std::uint64_t version() const { return version_; }
    void setVersion(std::uint64_t version) const { version_ = version; }
    /// Says that the pixels are about to change, as they do when the texture is a target (`Painter` says it).
    void changed() const { version_ = 0; }

    /// The pixels mirrored left to right, as they were when they had the version `mirroredVersion` (`Painter`
    /// makes it, and makes it again when the version has changed since or the mirror lost its own), or null.
    const Texture* mirror() const { return mirror_.get(); }
    std::uint64_t mirroredVersion() const { return mirroredVersion_; }
    std::unique_ptr<Texture> takeMirror() const { return std::move(mirror_); }
    void keepMirror(std::unique_ptr<Texture> mirror, std::uint64_t version) const {
        mirror_ = std::move(mirror);
        mirroredVersion_ = version;
    }

    SDL_Texture* sdl() const { return texture_.get(); }
    Vec2 pixelSize() const { return pixelSize_; }
    Vec2 size() const { return pixelSize_ / density_; }
    float density() const { return density_; }

private:
    SdlPointer<SDL_Texture> texture_;
    Vec2 pixelSize_;
    float density_;
    Use use_;
    mutable std::uint64_t version_ = 0;
    mutable std::unique_ptr<Texture> mirror_;
    mutable std::uint64_t mirroredVersion_ = 0;
};

/// A rectangle of a texture, in content units: what an image shows. It is a cheap value.
struct Region {
    const Texture* texture = nullptr;
    Rect frame;
    Rect ink;             ///< the part of the frame that is not clear, and so all that needs drawing
    bool opaque = false;  ///< nothing shows through, so it can be drawn without blending

    static Region wholeOf(const Texture& texture) {
        const Rect all = Rect::at({}, texture.size());
        return {&texture, all, all};
    }

    Vec2 size() const { return frame.size(); }
    bool operator==(const Region&) const = default;
};

}  // namespace tufflo

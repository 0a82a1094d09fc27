#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/render/coverage.h"
#include "engine/render/texture.h"

namespace tufflo {

/// How a picture is going to be shown.
struct Viewing {
    Filter filter = Filter::linear;
    int magnification = 1;  ///< 2 or 4 reads a sharper file than the screen alone asks for
};

/// An image file, decoded. Its measures are content units, whichever resolution of the file was read.
class Picture {
public:
    /// Reads `name@2x.png` or `name@4x.png` when `density` asks for it and it exists, else the next plainer
    /// one. Throws a Fault that names a file which is missing or damaged.
    Picture(SDL_Renderer& renderer, const std::string& path, int density, Viewing viewing = {});
    Picture(const Picture&) = delete;

    /// Changes to another resolution; regions cut earlier stay good.
    void reload(SDL_Renderer& renderer, int density);

    Vec2 size() const { return texture_.size(); }
    const Region& whole() const { return region(Rect::at({}, size())); }
    const Region& region(const Rect& frame) const;

    /// One of the equal frames of an image sheet, counted from 1, row by row. Throws a Fault beyond the last.
    const Region& frame(Vec2 frameSize, int number) const;

    const std::string& path() const { return path_; }
    const Texture& texture() const { return texture_; }

private:
    struct Decoded;
    Picture(SDL_Renderer& renderer, std::string path, const Decoded& decoded, Viewing viewing);

    std::string path_;
    Viewing viewing_;
    Texture texture_;
    Coverage coverage_;
    mutable std::map<std::tuple<float, float, float, float>, Region> regions_;
};

/// Decodes an image file into `SDL_PIXELFORMAT_ARGB8888`, or throws a Fault that names it.
SdlPointer<SDL_Surface> readImageFile(const std::string& path);

/// Writes a JPEG when the name ends in ".jpg", else a PNG.
[[nodiscard]] bool writeImageFile(SDL_Surface& pixels, const std::string& path);

}  // namespace tufflo

#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/picture.h"

namespace tufflo {

/// The app's pictures by file name. Each is decoded once, in the resolution that suits the screen, and kept.
class PictureLibrary {
public:
    PictureLibrary(SDL_Renderer& renderer, std::string assetFolder)
        : renderer_(renderer), assetFolder_(std::move(assetFolder)) {}

    /// For the pictures that are loaded from now on.
    Viewing viewing;

    /// A name is taken from the asset folder unless it is an absolute path. Throws a Fault when the file is
    /// missing or damaged.
    const Picture& load(std::string_view name);

    /// Reads a file that is no asset, such as a download, without keeping it. Null when it is no picture.
    std::shared_ptr<const Picture> tryRead(const std::string& path) const;

    /// Changes every picture to the resolution for this many pixels to the unit.
    void setPixelScale(float pixelScale);
    /// Reads every picture again, as when the renderer lost its textures; regions cut earlier stay good.
    void reload();

    int count() const { return static_cast<int>(pictures_.size()); }
    std::size_t textureBytes() const;

private:
    SDL_Renderer& renderer_;
    std::string assetFolder_;
    int density_ = 1;
    std::map<std::string, Picture, std::less<>> pictures_;
};

}  // namespace tufflo

/*
 * Keeps decoded pictures by name and reads them all again when the screen's density class changes.
 */
#include "engine/render/picture_library.h"

#include <filesystem>
#include <utility>

#include "engine/core/fault.h"

namespace tufflo {

// The picture is built inside its map node, so the reference stays good as others are added. When
// building throws, nothing is kept and the next call tries again.
const Picture& PictureLibrary::load(std::string_view name) {
    if (const auto found = pictures_.find(name); found != pictures_.end()) return found->second;
    const std::filesystem::path path = std::filesystem::path(assetFolder_) / name;
    return pictures_.try_emplace(std::string(name), renderer_, path.string(), density_, viewing)
        .first->second;
}

// Density 1 with the default viewing reads just the file named, with no look for a sharper one.
std::shared_ptr<const Picture> PictureLibrary::tryRead(const std::string& path) const {
    try {
        return std::make_shared<Picture>(renderer_, path, 1);
    } catch (const Fault&) {
        return nullptr;
    }
}

void PictureLibrary::setPixelScale(float pixelScale) {
    // A scale of 1.25 gives 1, 2.5 gives 2 and 3 gives 4.
    const int density = pixelScale >= 3 ? 4 : pixelScale >= 1.5f ? 2 : 1;
    if (std::exchange(density_, density) != density) reload();
}

void PictureLibrary::reload() {
    for (auto& [name, picture] : pictures_) picture.reload(renderer_, density_);
}

std::size_t PictureLibrary::textureBytes() const {
    constexpr std::size_t kBytesPerPixel = 4;
    std::size_t bytes = 0;
    for (const auto& [name, picture] : pictures_) {
        const Vec2 size = picture.texture().pixelSize();
        bytes += static_cast<std::size_t>(size.x * size.y) * kBytesPerPixel;
    }
    return bytes;
}

}  // namespace tufflo

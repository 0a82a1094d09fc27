#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/render/painter.h"

namespace tufflo {

/// An image file that decides where a node shows: wholly under white, not at all under black or beyond the
/// image. It is centred on the node's origin.
class Mask {
public:
    /// `scale` is the size in content units of one pixel of the file. Throws a Fault when it is no picture.
    Mask(SDL_Renderer& renderer, const std::string& path, float scale);

    /// Draws what `paint` draws, masked.
    void draw(Painter& painter, const Placement& placement,
              const std::function<void(const Placement&)>& paint);

private:
    Texture cover_;  ///< white, and opaque where the node is hidden
    std::optional<Texture> scratch_;
};

}  // namespace tufflo

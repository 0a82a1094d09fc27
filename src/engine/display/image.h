#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/node.h"
#include "engine/render/texture.h"

namespace tufflo {

class Picture;

/// A still picture: a whole file, or a region of one.
class Image : public Box {
public:
    Image(Stage& stage, const Region& region) : Box(stage), region_(region) {}
    /// A file of the picture library.
    Image(Stage& stage, std::string_view fileName);
    // These keep what they show.
    Image(Stage& stage, std::shared_ptr<const Picture> picture);
    Image(Stage& stage, std::shared_ptr<const Texture> texture);

    virtual const Region& region() const { return region_; }
    void setRegion(const Region& region) { region_ = region; }

    /// Stretches the picture, leaving `scale` free for effects.
    void setSize(Vec2 size) { size_ = size; }
    Vec2 size() const override { return size_ ? *size_ : region().size(); }

protected:
    void paint(Painter& painter, const Placement& placement) const override;

private:
    Region region_;
    std::optional<Vec2> size_;
    std::shared_ptr<const void> kept_;
};

}  // namespace tufflo

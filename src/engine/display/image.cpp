/*
 * Draws a picture region stretched to the image's box, and lets an image share ownership of what
 * it shows.
 */
#include "engine/display/image.h"

#include "engine/display/stage.h"
#include "engine/render/painter.h"
#include "engine/render/picture_library.h"

namespace tufflo {

Image::Image(Stage& stage, std::string_view fileName)
    : Image(stage, stage.pictures().load(fileName).whole()) {}

Image::Image(Stage& stage, std::shared_ptr<const Picture> picture) : Image(stage, picture->whole()) {
    kept_ = std::move(picture);
}

Image::Image(Stage& stage, std::shared_ptr<const Texture> texture) : Image(stage, Region::wholeOf(*texture)) {
    kept_ = std::move(texture);
}

// `fit` carries a region centred on the origin onto the box. With anchor {0, 0} and a 50 by 50
// region drawn at 100 by 50, it scales by {2, 1} and shifts by {50, 25}.
void Image::paint(Painter& painter, const Placement& placement) const {
    const Region& shown = region();
    const Vec2 natural = shown.size();
    const Vec2 drawn = size_.value_or(natural);
    const Transform fit =
        Transform::of((Vec2{0.5, 0.5} - anchor) * drawn, {drawn.x / natural.x, drawn.y / natural.y});
    painter.draw(shown, {placement.transform * fit, placement.tint});
}

}  // namespace tufflo

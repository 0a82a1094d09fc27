#include "engine/render/mask.h"

#include <SDL_surface.h>

#include <span>

#include "engine/render/picture.h"

namespace tufflo {
namespace {

Texture readCover(SDL_Renderer& renderer, const std::string& path, float scale) {
    const SdlPointer<SDL_Surface> image = readImageFile(path);
    for (Uint32& pixel : std::span(static_cast<Uint32*>(image->pixels), image->pitch / 4 * image->h)) {
        const Uint32 green = pixel >> 8 & 0xff;
        pixel = (0xff - green) << 24 | 0xffffff;
    }
    return {renderer, *image, 1 / scale};
}

}  // namespace

Mask::Mask(SDL_Renderer& renderer, const std::string& path, float scale)
    : cover_(readCover(renderer, path, scale)) {}

// Not every renderer can multiply one alpha by another, so the result is put together from two opaque
// pictures: the screen is multiplied by how much of it still shows, and the node's own light is added.
void Mask::draw(Painter& painter, const Placement& placement,
                const std::function<void(const Placement&)>& paint) {
    const Rect reach =
        placement.transform(Rect::around({}, cover_.size())).grown(-1).intersected(painter.clip());
    if (reach.empty()) return;
    const Rect area{std::floor(reach.left), std::floor(reach.top), std::ceil(reach.right),
                    std::ceil(reach.bottom)};
    const Rect used = Rect::at({}, area.size());

    if (!scratch_ || !Rect::at({}, scratch_->size()).contains(area.size())) {
        scratch_.emplace(painter.renderer(), static_cast<int>(area.width()), static_cast<int>(area.height()),
                         1, Texture::Use::target);
    }
    const Transform onScratch = Transform::of(-area.topLeft()) * placement.transform;
    const auto pass = [&](Color ground, Color ink, Blend blend) {
        painter.onto(&*scratch_, used, ground, [&] {
            paint({onScratch, placement.tint * ink});
            painter.draw(Region::wholeOf(cover_), {onScratch, ground});
        });
        painter.draw({&*scratch_, used, used}, {Transform::of(area.centre())}, blend);
    };
    pass(kWhite, kBlack, Blend::multiply);
    pass(kBlack, kWhite, Blend::add);
}

}  // namespace tufflo

/*
 * Builds the debug text from the map's camera, grid and sprite count each time refresh is called,
 * and leaves the old text standing when the map handle is empty.
 */
#include "engine/tilemap/map_read_out.h"

#include <fmt/core.h>

#include "engine/display/stage.h"

namespace tufflo {

MapReadOut::MapReadOut(Stage& stage, const TileMap& map)
    : Text(stage, "", {.size = 11, .emboss = Emboss{}}), map_(map) {
    constexpr Vec2 kClearOfTheCornerButton{6, 64};
    anchor = {0, 0};
    position = stage.screen().visible().topLeft() + kClearOfTheCornerButton;
}

void MapReadOut::refresh(int rate) {
    if (!map_) return;
    const Camera& camera = map_->camera();
    // Wrapped first, so that the position and the cell shown agree and lie on the map along the
    // axes that wrap.
    const Vec2 point = map_->grid().wrapped(camera.position());
    const Cell cell = map_->grid().cellAt(point);
    setText(fmt::format("camera {:.0f}, {:.0f}\ncell {}, {}\nzoom {:.2f}\nsprites {}\nupdates {}/s", point.x,
                        point.y, cell.x, cell.y, camera.zoom(), map_->spriteCount(), rate));
}

}  // namespace tufflo

#include "engine/tilemap/map_layer.h"

#include <limits>

#include "engine/render/painter.h"

namespace tufflo {
namespace {

/// Where the lines between the cells fall along one axis of the target. Each lies on a whole pixel, so no
/// seam shows; and all move together, so no tile changes its width while the camera pans.
struct GridLines {
    GridLines(float origin, float pitch) : origin(std::floor(origin + 0.5f)), pitch(pitch) {}

    float before(int cell) const { return origin + std::floor(static_cast<float>(cell - 1) * pitch + 0.5f); }
    int cellAt(float pixel) const { return static_cast<int>(std::floor((pixel - origin) / pitch)) + 1; }

    float origin;
    float pitch;
};

/// Fits a tile's picture, flipped as the tile says, to an area of the target.
Transform fitted(Tile tile, Vec2 pictureSize, const Rect& area) {
    const Vec2 size =
        area.size() * Vec2{tile.bits & Tile::kFlipAcross ? -1 : 1, tile.bits & Tile::kFlipDown ? -1 : 1};
    if (tile.bits & Tile::kFlipDiagonal) {
        return {{0, size.y / pictureSize.x}, {size.x / pictureSize.y, 0}, area.centre()};
    }
    return {{size.x / pictureSize.x, 0}, {0, size.y / pictureSize.y}, area.centre()};
}

}  // namespace

void MapLayer::sortSprites(int resolution) {
    const float depthsPerUnit = static_cast<float>(resolution) / map_.grid.tileSize.y;
    sortChildrenBy([&](const Node& child) {
        const auto& sprite = static_cast<const MapSprite&>(child);
        const int depth = sprite.sorted ? static_cast<int>(sprite.position.y * depthsPerUnit)
                                        : std::numeric_limits<int>::max();
        return std::pair(depth, sprite.serial_);
    });
}

void MapLayer::paint(Painter& painter, const Placement& placement) const {
    const TileLayer& layer = map_.layers[number_ - 1];
    if (layer.visible) paintTiles(painter, placement.tinted(kWhite.withAlpha(layer.opacity)));
    Group::paint(painter, placement);
}

void MapLayer::paintTiles(Painter& painter, const Placement& placement) const {
    const Transform& toTarget = placement.transform;
    const Vec2 cellSize = map_.grid.tileSize;
    const GridLines columns(toTarget.origin.x, cellSize.x * toTarget.xAxis.x);
    const GridLines rows(toTarget.origin.y, cellSize.y * toTarget.yAxis.y);
    if (columns.pitch < 1 || rows.pitch < 1) return;

    const Rect view = painter.clip().grown(0.5f);
    const Cell first{columns.cellAt(view.left) - catalogue_.overhang().x, rows.cellAt(view.top)};
    const Cell last{columns.cellAt(view.right), rows.cellAt(view.bottom) + catalogue_.overhang().y};
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const Tile tile = map_.tileAt({x, y}, number_);
            if (tile.number() == 0) continue;

            // A tile of another size than the cells stands on its cell's bottom left corner.
            const Region& region = catalogue_.regionOf(tile);
            const Vec2 excess = (region.size() - cellSize) * Vec2{toTarget.xAxis.x, toTarget.yAxis.y};
            const Rect area{columns.before(x), rows.before(y) - excess.y, columns.before(x + 1) + excess.x,
                            rows.before(y + 1)};
            painter.draw(region, {fitted(tile, region.size(), area), placement.tint});
        }
    }
}

}  // namespace tufflo

#pragma once

#include <optional>

#include "engine/tilemap/map_sprite.h"

namespace tufflo {

/// What the screen shows of a tile map. Its position is the point in the middle of the screen; on a wrapping
/// map that runs on past the edges without a jump. A change shows at the map's next `update`.
class Camera {
public:
    Camera(const Grid& grid, const Rect& screen);

    Vec2 position() const { return position_; }
    /// Screen units to the level unit.
    float scale() const { return blockScale_ / grid_.tileSize.x * zoom_; }
    /// From level units to the screen.
    Transform transform() const;

    /// The width of one tile on the screen, before the zoom.
    void setBlockScale(float blockScale) { blockScale_ = blockScale; }

    /// Shows nothing outside these cells; where the screen is larger than they are, it is centred on them.
    /// At first the limits are the edges of the map that do not wrap.
    void limitTo(const CellRange& cells);
    void limitRows(int first, int last);

    // These end a glide and the following of a sprite.
    void placeAt(Cell cell);
    void moveBy(Vec2 offset);
    void glideTo(Vec2 point, Pace pace);
    void glideTo(Cell cell, Pace pace) { glideTo(grid_.centreOf(cell), std::move(pace)); }

    /// Looks at a sprite from now on, or past it by an offset in screen units.
    void follow(const MapSprite& focus, Vec2 offset = {});

    float zoom() const { return zoom_; }
    /// Replaces a zoom that is running.
    void zoomTo(float zoom, Pace pace) { zooming_.start(zoom_, zoom, std::move(pace)); }

private:
    friend class TileMap;

    struct Span {
        float from;
        float to;
    };

    void advance();
    void settle();
    void release();
    Vec2 limited(Vec2 point) const;

    const Grid& grid_;
    Rect screen_;
    Vec2 position_;
    float blockScale_;
    float zoom_ = 1;
    std::optional<Span> across_;
    std::optional<Span> down_;
    Glide<Vec2> gliding_;
    Glide<float> zooming_;
    Handle<const MapSprite> focus_;
    Vec2 focusOffset_;
};

}  // namespace tufflo

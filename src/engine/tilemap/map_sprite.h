#pragma once

#include "engine/display/sprite.h"
#include "engine/tilemap/glide.h"
#include "engine/tilemap/grid.h"

namespace tufflo {

class TileMap;

/// A sprite that stands on a tile map (`TileMap::addSprite`) and glides over it. The map owns its `position`,
/// which on a wrapping map is the repeat of `levelPosition` that the camera sees.
class MapSprite : public Sprite {
public:
    MapSprite(Stage& stage, const TileMap& map, Sequences sequences);

    /// Takes part in the map's depth sorting; else it lies above those of its layer that do.
    bool sorted = true;

    Vec2 levelPosition() const { return levelPosition_; }
    /// The cell that holds its position now, also in the middle of a glide; on a border, the one ahead.
    Cell cell() const { return cell_; }
    /// The middle of its picture.
    Vec2 screenPosition() const { return toScreen(bounds().centre()); }

    /// Draws it this large, and its middle this far from its position, both in level units.
    void setLevelSize(Vec2 levelSize, Vec2 offset = {});

    // These end a glide.
    void placeAt(Vec2 point);
    void placeAt(Cell cell);
    void moveBy(Vec2 offset) { placeAt(levelPosition_ + offset); }

    /// A glide that is running is left alone, so a walker may ask for its next step on every frame. On a
    /// wrapping map it goes the short way round.
    void glideTo(Vec2 point, Pace pace);
    void glideTo(Cell cell, Pace pace);
    void cancelGlide() { glide_.cancel(); }
    bool isMoving() const { return glide_.running(); }

    /// Keeps level with another sprite, never a frame behind, until it is placed or glides by itself.
    void rideOn(const MapSprite& carrier, Vec2 offset = {});

private:
    friend class TileMap;
    friend class MapLayer;

    void setLevelPosition(Vec2 point);
    void advanceGlide();
    void keepUpWithCarrier();

    const TileMap& map_;
    int serial_ = 0;  ///< of two sprites at one depth, the later is in front
    Vec2 levelPosition_;
    Cell cell_;
    Glide<Vec2> glide_;
    Handle<const MapSprite> carrier_;
    Vec2 seat_;
};

}  // namespace tufflo

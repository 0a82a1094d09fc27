/*
 * Keeps a sprite's level position, its cell and its place in sight of the camera in step. Placing,
 * gliding and riding all end in setLevelPosition, which derives the cell and `position` from one
 * wrapped point. Placing or riding cancels a glide, and placing or starting a glide drops the
 * carrier, so one source of movement is in force at a time.
 */
#include "engine/tilemap/map_sprite.h"

#include "engine/tilemap/tile_map.h"

namespace tufflo {

MapSprite::MapSprite(Stage& stage, const TileMap& map, Sequences sequences)
    : Sprite(stage, std::move(sequences)), map_(map) {}

void MapSprite::setLevelSize(Vec2 levelSize, Vec2 offset) {
    scale = {levelSize.x / size().x, levelSize.y / size().y};
    // With a height of 48 and an offset of -16 the anchor is 0.5 + 16 / 48, about 0.83 of the way
    // down, so the middle lies 16 above the position.
    anchor = {0.5f - offset.x / levelSize.x, 0.5f - offset.y / levelSize.y};
}

void MapSprite::placeAt(Vec2 point) {
    glide_.cancel();
    carrier_ = {};
    setLevelPosition(point);
}

void MapSprite::placeAt(Cell cell) {
    placeAt(map_.grid().centreOf(cell));
}

void MapSprite::glideTo(Vec2 point, Pace pace) {
    if (isMoving()) return;
    carrier_ = {};
    // The target may lie past the edge: on a wrapping map 320 wide, a glide from 310 to 10 aims at
    // 330.
    glide_.start(levelPosition_, map_.grid().nearest(point, levelPosition_), std::move(pace));
}

void MapSprite::glideTo(Cell cell, Pace pace) {
    glideTo(map_.grid().centreOf(cell), std::move(pace));
}

void MapSprite::rideOn(const MapSprite& carrier, Vec2 offset) {
    glide_.cancel();
    carrier_ = carrier;
    seat_ = offset;
    keepUpWithCarrier();
}

void MapSprite::setLevelPosition(Vec2 point) {
    const Grid& grid = map_.grid();
    levelPosition_ = grid.wrapped(point);
    cell_ = grid.wrapped(grid.cellAt(levelPosition_));
    position = map_.inSight(levelPosition_);
}

void MapSprite::advanceGlide() {
    glide_.advance([this](Vec2 point) {
        // Or a diagonal step that goes up would pass through the cell beside it, and one that goes down not.
        constexpr float kLean = 0.01f;
        const Grid& grid = map_.grid();
        // Taken before setLevelPosition overwrites the old position, or the way would be zero.
        const Vec2 way = grid.nearest(point, levelPosition_) - levelPosition_;
        setLevelPosition(point);
        cell_ = grid.wrapped(grid.cellAt(point + way * kLean));
    });
}

void MapSprite::keepUpWithCarrier() {
    // Takes the carrier's position as it is now, so the carrier has to move first in a frame.
    if (carrier_) setLevelPosition(carrier_->levelPosition_ + seat_);
}

}  // namespace tufflo

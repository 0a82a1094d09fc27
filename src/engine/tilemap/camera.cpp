/*
 * Turns a level position, a zoom and optional limits per axis into the transform for drawing.
 * Placing, moving, gliding and following each drop the previous glide and focus first, so only one
 * steers. `advance` steps glide and zoom; `settle` then applies focus and limits, which depend on
 * the scale.
 */
#include "engine/tilemap/camera.h"

namespace tufflo {

Camera::Camera(const Grid& grid, const Rect& screen)
    : grid_(grid), screen_(screen), blockScale_(grid.tileSize.x) {
    limitTo(grid.cells());
    // After `limitTo`, which sets both spans; a later `limitTo` bounds a wrapping axis too.
    if (grid.wrap.x) across_.reset();
    if (grid.wrap.y) down_.reset();
}

Transform Camera::transform() const {
    return Transform::of(screen_.centre() - position_ * scale(), {scale(), scale()});
}

void Camera::limitTo(const CellRange& cells) {
    const float width = grid_.tileSize.x;
    // Cells count from 1: cells 1 to 10, 16 wide, span 0 to 160.
    across_ = {static_cast<float>(cells.first.x - 1) * width, static_cast<float>(cells.last.x) * width};
    limitRows(cells.first.y, cells.last.y);
}

void Camera::limitRows(int first, int last) {
    const float height = grid_.tileSize.y;
    down_ = {static_cast<float>(first - 1) * height, static_cast<float>(last) * height};
}

void Camera::placeAt(Cell cell) {
    release();
    position_ = grid_.centreOf(cell);
}

void Camera::moveBy(Vec2 offset) {
    release();
    position_ += offset;
}

void Camera::glideTo(Vec2 point, Pace pace) {
    release();
    // `position_` may lie past the limits until `settle`, so both ends are limited here.
    gliding_.start(limited(position_), limited(grid_.nearest(point, position_)), std::move(pace));
}

void Camera::follow(const MapSprite& focus, Vec2 offset) {
    release();
    focus_ = focus;
    focusOffset_ = offset;
}

void Camera::release() {
    gliding_.cancel();
    focus_ = {};
}

void Camera::advance() {
    gliding_.advance([this](Vec2 point) { position_ = point; });
    zooming_.advance([this](float zoom) { zoom_ = zoom; });
}

void Camera::settle() {
    if (focus_) position_ = grid_.nearest(focus_->levelPosition() + focusOffset_ / scale(), position_);
    position_ = limited(position_);
}

Vec2 Camera::limited(Vec2 point) const {
    const auto within = [](float place, const std::optional<Span>& span, float reach) {
        if (!span) return place;
        // Clamping a span this narrow would pin the view to one edge.
        if (span->to - span->from <= 2 * reach) return (span->from + span->to) / 2;
        return std::min(std::max(place, span->from + reach), span->to - reach);
    };
    // Half the screen in level units: 320 across at scale 2 reaches 80.
    const Vec2 reach = screen_.size() / (2 * scale());
    return {within(point.x, across_, reach.x), within(point.y, down_, reach.y)};
}

}  // namespace tufflo

#include "games/climb/play/grid.h"

#include <cmath>
#include <utility>

namespace tufflo::climb {
namespace {

constexpr float kScrollSpeed = 15;  // units a frame unit
constexpr int kGroundRows = 2;

int rowsToSpan(float height) {
    return static_cast<int>(std::ceil(height / kTileSize)) + 1;
}

/// Those of the opening picture, from the top edge down to the ground.
int openingRows(const ScreenMetrics& screen) {
    return rowsToSpan(screen.DDH) - (screen.OY != 0 ? 1 : 0);
}

float heightOf(int rows) {
    return kTileSize * static_cast<float>(rows);
}

}  // namespace

ClimbGrid::ClimbGrid(Stage& stage, Kit& kit, const Choices& choices, std::optional<int> goal)
    : Group(stage),
      tiles_(kit.sheets, choices, kit.engine.random),
      goal_(goal),
      rowsAhead_(openingRows(kit.screen) - kGroundRows - 1),
      ring_(rowsToSpan(kit.screen.DDH + kMostLift)) {
    position = {kit.screen.DCX, kit.screen.DT + heightOf(current_ + rowsAhead_)};
    for (ClimbRow*& row : ring_) row = &add<ClimbRow>(tiles_);
    trail_ = &add<Trail>(kit, choices.chr);

    const int highest = current_ + rowsAhead_;
    lowest_ = highest - static_cast<int>(ring_.size()) + 1;
    for (int number = lowest_; number <= highest; ++number) generate(number);
}

ClimbTile& ClimbGrid::judged(Vec2 point) const {
    return row(current_).lane(ClimbRow::checkPosition(fromScreen(point).x));
}

bool ClimbGrid::climb(const ClimbTile& tile) {
    ClimbRow& climbed = row(current_++);
    climbed.shoe = trail_->place(climbed.position + tile.position);
    const bool shown = climbed.shoe != nullptr;

    // Taps can outrun the scroll. The wall then jumps, so that the current row is always one that is in
    // sight, and never a spent one that has yet to come round.
    newPosition_ += kTileSize;
    lower(std::max(0.0f, newPosition_ - heightOf(rowsAhead_)));
    return shown;
}

void ClimbGrid::scroll(double frameUnits) {
    if (newPosition_ > 0) lower(kScrollSpeed * static_cast<float>(frameUnits));
}

ClimbRow& ClimbGrid::row(int number) const {
    // The ground's numbers are 0 and below.
    const int size = static_cast<int>(ring_.size());
    return *ring_[(number + size) % size];
}

void ClimbGrid::generate(int number) {
    ClimbRow& fresh = row(number);
    fresh.position.y = -heightOf(number);
    if (fresh.shoe) trail_->giveBack(*std::exchange(fresh.shoe, nullptr));

    if (goal_ && number > *goal_) {
        fresh.turnAll(number == *goal_ + 1 ? TileKind::yellow : TileKind::blank);
        return;
    }
    fresh.updateBlackTile();
    if (number < 1) fresh.turnLanes(TileKind::yellow);
}

void ClimbGrid::lower(float distance) {
    position.y += distance;
    newPosition_ -= distance;
    while (row(lowest_).toScreen().y - kTileSize / 2 > stage().screen().DB + kMostLift) {
        generate(lowest_++ + static_cast<int>(ring_.size()));
    }
}

}  // namespace tufflo::climb

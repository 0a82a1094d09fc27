/*
 * Lays pictures out at equal distances and turns drags and wheel turns into a number of steps. It
 * does not choose an item itself: the handler must be set before input arrives, and calls centre()
 * to settle the row.
 */
#include "games/flap/shop/carousel.h"

#include "engine/display/image.h"

namespace tufflo::flap {
namespace {

constexpr float kItemSpacing = 64;
constexpr Vec2 kWindowRims{14, 0};  // the items slide away behind them
constexpr float kDimmed = 0.5f;

constexpr float offsetOf(int item) {
    return kItemSpacing * static_cast<float>(item - 1);
}

}  // namespace

Carousel::Carousel(Stage& stage)
    : ScrollView(
          stage,
          {.size = kSize - kWindowRims, .axis = Axis::horizontal, .contentLength = 2000, .friction = 0.74f}) {
    onRelease = [this](const Touch& touch) {
        // Dragging 90 to the left gives 90 / 64, rounded to 1 step on; 30 gives 0.
        onBrowse(static_cast<int>(std::lround((touch.start.x - touch.position.x) / kItemSpacing)));
    };
    onWheel = [this](const Wheel& wheel) {
        onBrowse(static_cast<int>(std::lround(wheel.notches.x + wheel.notches.y)));
        return true;
    };
}

void Carousel::addItem(const Region& picture, bool available) {
    // The count rises first, so item 1 has offset 0 and starts in the middle.
    content().addAt<Image>(size / 2 + Vec2{offsetOf(++count_), 0}, picture).alpha = available ? 1 : kDimmed;
}

void Carousel::centre(int item, Millis time) {
    scrollTo(offsetOf(item), time);
}

}  // namespace tufflo::flap

/*
 * Turns the end of a touch into a start request, the `nswp` flag and, for a long enough stroke, a
 * direction.
 */
#include "games/park/field/swipe.h"

namespace tufflo::park {

void onSwipe(GameState& state, const Touch& touch) {
    constexpr float kLongestTap = 32;
    if (touch.phase != Touch::Phase::ended) return;

    if (state.gamestart == GameStart::waiting && !state.cameraMoving) state.gamestart = GameStart::requested;
    state.nswp = true;

    const Vec2 way = touch.position - touch.start;
    if (std::max(std::abs(way.x), std::abs(way.y)) <= kLongestTap) return;
    // A stroke of (20, -33) is up; an exact diagonal counts as vertical.
    if (std::abs(way.x) > std::abs(way.y)) {
        state.dswp = way.x < 0 ? Swipe::left : Swipe::right;
    } else {
        state.dswp = way.y < 0 ? Swipe::up : Swipe::down;
    }
}

}  // namespace tufflo::park

/*
 * Draws a dimmed, touch-blocking backdrop and a ring of dots that a timer turns by one dot's
 * spacing at a time.
 */
#include "desktop/activity_indicator.h"

#include "engine/display/shapes.h"
#include "engine/display/stage.h"

namespace tufflo {
namespace {

constexpr int kDots = 10;
constexpr float kDotAngle = 360.0f / kDots;
constexpr float kRingRadius = 17;
constexpr Millis kTurnInterval = 80ms;

}  // namespace

ActivityIndicator::ActivityIndicator(Stage& stage) : Group(stage) {
    position = stage.screen().centre();
    add<Rectangle>(stage.screen().visible().size(), kBlack.withAlpha(0.25f)).swallowTouches();
    add<RoundedRectangle>(Vec2{72, 72}, 16, kBlack.withAlpha(0.6f));

    Group& ring = add<Group>();
    for (int dot = 1; dot <= kDots; ++dot) {
        const float strength = static_cast<float>(dot) / kDots;
        ring.addAt<Circle>(Vec2::towards(kDotAngle * dot) * kRingRadius, mix(2.0f, 4.0f, strength),
                           kWhite.withAlpha(strength));
    }
    // Each step is 36 degrees, so dots land where their neighbours were, and ten steps of 80 ms
    // make a full turn in 0.8 s; 324 + 36 wraps to 0.
    every(kTurnInterval, [&ring] { ring.rotation = std::fmod(ring.rotation + kDotAngle, 360.0f); });
}

}  // namespace tufflo

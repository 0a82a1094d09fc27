/*
 * Drives the character through a physics body: flaps and drops set its velocity, while a collision
 * or sinking past the ground line sets a death flag that is not cleared again.
 */
#include "games/flap/play/flyer.h"

namespace tufflo::flap {
namespace {

constexpr Vec2 kFlapVelocity{Flyer::kSpeed * kFramesPerSecond, -300};
constexpr Vec2 kDropVelocity{0, 200};

}  // namespace

Flyer::Flyer(Character& character, World& world, float groundLine)
    : character_(character),
      body_(world.addBody(
          character, {.shape = BodyOptions::Disc{kRadius}, .bounce = 0, .sensor = true, .gravityScale = 0})),
      groundLine_(groundLine) {
    body_.onCollision = [this](Body&) { dead_ = true; };
}

void Flyer::flap() {
    // Gravity is off from construction, so the flyer hangs until the first flap.
    body_.setGravityScale(1);
    body_.setVelocity(kFlapVelocity);
}

void Flyer::drop() {
    body_.setVelocity(kDropVelocity);
}

void Flyer::step() {
    character_.lean(velocity().y);

    float& y = character_.position.y;
    // Tested before the clamp, which would hide the overshoot. The top of the screen only stops
    // the flyer.
    if (y + kRadius > groundLine_) dead_ = true;
    y = std::clamp(y, character_.stage().screen().DT + kRadius, groundLine_ - kRadius);
}

}  // namespace tufflo::flap

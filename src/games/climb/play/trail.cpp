/*
 * Shows where the climber has been, with a fixed pool of images that go round. The constructor
 * makes them all and parks them through giveBack. place lends one out for a climbed tile, and the
 * grid hands it back when it gives that row new tiles.
 */
#include "games/climb/play/trail.h"

#include "frames/climb.h"

namespace tufflo::climb {
namespace {

constexpr int kPoolSize = 20;
constexpr int kMostTilt = 20;  // degrees
constexpr float kPopScale = 2;
constexpr Millis kPopTime = 200ms;
constexpr Millis kSlideTime = 150ms;
constexpr float kRestingAlpha = 0.8f;
constexpr Vec2 kParked{-1000, -1000};

}  // namespace

Trail::Trail(Stage& stage, Kit& kit, int character) : Group(stage), random_(kit.engine.random) {
    const std::vector<Region> poses = kit.sheets.cut(ClimbFrame::climbing(character));
    for (int made = 0; made < kPoolSize; ++made) {
        Image& image = add<Image>(random_.pick(poses));
        // Pose and tilt are drawn once for each image and stay with it through every loan.
        image.rotation = static_cast<float>(random_(-kMostTilt, kMostTilt));
        giveBack(image);
    }
}

Image* Trail::place(Vec2 target) {
    if (pool_.empty()) return nullptr;
    Image& image = *pool_.back();
    pool_.pop_back();

    const Vec2 facing{random_.oneIn(2) ? -1 : 1, 1};
    // The first leap has no lane to come from, so it starts at its target and only pops.
    image.position = {landedAt_.value_or(target.x), target.y};
    image.scale = facing * kPopScale;
    image.alpha = 1;
    image.visible = true;
    // An image used again is older than its neighbours in the group, and would otherwise lie
    // beneath them.
    image.toFront();
    // Shrinks to facing and not to 1, so that a mirrored image keeps its negative x scale.
    image.tween({.time = kPopTime, .scale = facing});
    image.tween({.time = kSlideTime, .x = target.x, .alpha = kRestingAlpha, .onComplete = [this, target] {
                     // Set when the slide ends, not when it starts. A leap made within 150 ms of
                     // the last one therefore starts from the lane of an earlier landing.
                     landedAt_ = target.x;
                 }});
    return &image;
}

void Trail::giveBack(Image& image) {
    image.visible = false;
    image.position = kParked;
    pool_.push_back(&image);
}

}  // namespace tufflo::climb

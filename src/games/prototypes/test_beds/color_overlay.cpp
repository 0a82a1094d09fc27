/*
 * Covers the screen with a rectangle that blends from one random colour to the next until its
 * frames are used up. start sets a frame step going, which counts and also drives clock_; the
 * colour timer and the blends run on that clock, so they stand still when the step is paused. The
 * fade in and out is a separate tween, which a pause does not hold up.
 */
#include "games/prototypes/test_beds/color_overlay.h"

#include <array>
#include <optional>

#include "kit/builders.h"

namespace tufflo::prototypes {
namespace {

constexpr float kSpare = 10;
constexpr Millis kFadeTime = 1000ms;

constexpr std::array kColors{
    convertRGB(170, 244, 8),   convertRGB(127, 229, 255), convertRGB(250, 156, 60),
    convertRGB(236, 63, 58),   convertRGB(255, 237, 46),  convertRGB(191, 136, 244),
    convertRGB(244, 105, 194), convertRGB(38, 198, 182),  convertRGB(252, 186, 99),
};

}  // namespace

ColorOverlay::ColorOverlay(Stage& stage, Engine& engine)
    : Rectangle(stage, stage.screen().visible().grown(kSpare).size()), random_(engine.random) {
    random_ = Random(engine.device.now());
    alpha = 0;
    // It covers the screen wherever its group is moved.
    everyFrame([this, centre = stage.screen().centre()] { position = parent()->fromScreen(centre); });
}

void ColorOverlay::start(const ColorOverlayOptions& options) {
    options_ = options;
    // The count starts at 1 and is raised before it is compared, so a duration of 300 ends on the
    // 299th step.
    counter_ = 1;
    if (running()) return;

    fadeTo(options.screenCoverAlpha);
    frameStep_ = everyFrame([this] { step(); });
    colorTimer_ = clock_.every(*this, options.colorChangeTime, [this] { changeColor(); });
}

void ColorOverlay::stop() {
    if (!running()) return;
    paused_ = false;
    frameStep_.cancel();
    colorTimer_.cancel();
    fadeTo(0);
}

void ColorOverlay::fadeTo(float opacity) {
    // An earlier fade may still be running, and two at once would both set alpha.
    fade_.cancel();
    fade_ = tween({.time = kFadeTime, .alpha = opacity});
}

void ColorOverlay::changeColor() {
    // Draws again until the colour differs from the last one, so kColors must hold at least two
    // different colours or this would not end.
    const Color before = lastDrawn_;
    while (lastDrawn_ == before) lastDrawn_ = random_.pick(kColors);

    // The blend before this one may end on this very frame, so this one sets out on the next.
    auto blend = [this, from = std::optional<Color>(), to = lastDrawn_](float share) mutable {
        if (!from) from = fill;
        fill = {mix(from->r, to.r, share), mix(from->g, to.g, share), mix(from->b, to.b, share)};
    };
    clock_.run(*this, {.time = options_.colorChangeTime, .apply = blend});
}

void ColorOverlay::step() {
    if (paused_) return;
    if (++counter_ >= options_.duration) return stop();
    // The clock moves by a fixed time per frame, so slow frames stretch the colours and the
    // duration alike.
    clock_.advance(kFrameTime);
}

}  // namespace tufflo::prototypes

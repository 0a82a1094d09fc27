#pragma once

#include "engine/display/shapes.h"
#include "engine/engine.h"

namespace tufflo::prototypes {

struct ColorOverlayOptions {
    int duration = 300;  ///< frames
    Millis colorChangeTime = 150ms;
    float screenCoverAlpha = 0.25f;
};

/// Tints the whole screen for a while with a colour that keeps changing, and then fades away.
class ColorOverlay : public Rectangle {
public:
    /// It is clear until it is started. Making it seeds the engine's source of chance from the clock.
    ColorOverlay(Stage& stage, Engine& engine);

    /// While it runs, this only replaces the options and counts the duration from now.
    void start(const ColorOverlayOptions& options = {});
    // These do nothing unless it runs.
    void stop();
    void pause() { paused_ = running(); }
    void resume() { paused_ = false; }

    bool running() const { return frameStep_.active(); }

private:
    void fadeTo(float opacity);
    void changeColor();
    void step();

    Random& random_;
    ColorOverlayOptions options_;
    bool paused_ = false;
    int counter_ = 0;
    Color lastDrawn_ = kWhite;
    Timeline clock_;  ///< of the colours; the frame step drives it, so a pause stops it
    Subscription frameStep_, colorTimer_, fade_;
};

}  // namespace tufflo::prototypes

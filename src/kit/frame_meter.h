#pragma once

#include "engine/display/stage.h"

namespace tufflo {

/// Measures the frame-time factor by which the games scale their clocks. It reads the stage's clock, which
/// stands still while the app is suspended.
class FrameMeter : public Owner {
public:
    static constexpr Millis desiredFPS = kFrameTime;

    explicit FrameMeter(Stage& stage) : stage_(stage) {}

    void initFPS();
    /// `FPS` keeps its last value.
    void stopFPS() { running_.cancel(); }

    double FPS = 0;        ///< the last frame's time in sixtieths of a second; 0 until one has been measured
    double FPS_Debug = 0;  ///< what the overlay's debug text shows

private:
    Stage& stage_;
    Subscription running_;
};

}  // namespace tufflo

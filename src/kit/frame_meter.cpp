#include "kit/frame_meter.h"

#include <optional>

#include "kit/numbers.h"

namespace tufflo {

void FrameMeter::initFPS() {
    if (FPS > 0 || running_.active()) return;
    running_ = stage_.onFrame.listen(*this, [this, previous = std::optional<Millis>()]() mutable {
        // Rounding takes out the noise of subtracting two large sums, so that a steady frame is exactly 1.
        FPS = roundidp((stage_.now() - previous.value_or(stage_.now())) / desiredFPS, 6);
        FPS_Debug = roundidp(FPS, 2) * kFramesPerSecond;
        previous = stage_.now();
    });
}

}  // namespace tufflo

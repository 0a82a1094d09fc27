#pragma once

#include <cstdint>
#include <string>

#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/device/device.h"
#include "engine/display/stage.h"
#include "engine/input/device_orientation.h"
#include "engine/scene/scene_manager.h"

namespace tufflo {

enum class SystemEvent { start, suspend, resume, exit };

/// All that the engine takes from outside. What is referred to must outlive the engine.
struct Host {
    SDL_Renderer& renderer;
    Device& device;
    AudioOutput& audio;
    ScreenMetrics screen;
    std::string assetFolder;
    Console console;
    std::uint64_t seed;
};

/// The platform under one app. The host feeds it frames and events, one at a time; after each, it makes the
/// scene change that was asked for and frees what was removed.
class Engine {
public:
    explicit Engine(const Host& host);

    void step(Millis elapsed = kFrameTime);
    void deliver(const Touch& touch);
    void deliver(const Wheel& wheel);
    void deliver(const Key& key);
    void deliver(SystemEvent event);
    void deliver(DeviceOrientation held);
    void deliverText(std::string_view text);

    Device& device;
    Console console;
    Random random;
    Audio audio;
    Stage stage;
    SceneManager scenes{stage};
    /// The timers and tweens that a pause stops; those of the stage's own timeline run on.
    Timeline transitionManager;
    Signal<SystemEvent> onSystemEvent;
    /// Until the host says otherwise, the device is held the way the app is drawn.
    DeviceOrientation orientation =
        stage.screen().landscape() ? DeviceOrientation::landscapeRight : DeviceOrientation::portrait;
    Signal<DeviceOrientation> onOrientation;

private:
    void settle();
};

}  // namespace tufflo

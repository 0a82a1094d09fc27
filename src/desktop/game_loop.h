#pragma once

#include <chrono>
#include <string>

#include "desktop/frame_pacer.h"
#include "desktop/window.h"
#include "engine/engine.h"

union SDL_Event;
struct SDL_KeyboardEvent;
struct SDL_WindowEvent;

namespace tufflo {

/// Runs an engine in a window in real time. The mouse is its finger; losing the focus or being minimised
/// suspends it, and time spent minimised does not pass. Every frame is stepped, but only one that looks
/// different is drawn and presented, unless the window has lost its picture.
class GameLoop {
public:
    GameLoop(Window& window, AudioOutput& audio, Engine& engine)
        : window_(window), audio_(audio), engine_(engine) {}

    /// From the start event to the exit event, which closing the window, SIGINT and SIGTERM bring about. A
    /// process that ends during the loop, as when the display goes away, hears the exit event on its way out.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void awaitFrame();
    void awaitReturn();
    void countTime();
    void announceScene();
    void handle(const SDL_Event& event);
    void handle(const SDL_WindowEvent& event);
    void handle(const SDL_KeyboardEvent& event);
    void touch(Touch::Phase phase);
    void movePointer(int x, int y);
    void setSuspended(bool suspended);

    Window& window_;
    AudioOutput& audio_;
    Engine& engine_;
    FramePacer pacer_;
    Clock::time_point countedUntil_ = Clock::now();
    std::string announcedScene_;
    Vec2 pointer_;
    Vec2 lastFelt_;  ///< where the engine last heard of the finger
    bool pressed_ = false;
    bool suspended_ = false;
    bool minimised_ = false;
    bool closed_ = false;
    bool resized_ = false;
};

}  // namespace tufflo

#include "desktop/game_loop.h"

#include <SDL_events.h>
#include <malloc.h>

#include <cctype>
#include <cstdlib>
#include <thread>
#include <utility>

namespace tufflo {
namespace {

/// A mouse reports far more often than a touch screen, and a game that counts moves must not be easier for
/// it. So a drag is felt once a frame, and in between only when it has come this far, lest it skip anything.
constexpr float kDragStride = 16;

std::string nameOf(SDL_Keycode key) {
    std::string name = SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
    for (char& letter : name) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return name;
}

/// The engine of the loop under way, which hears its exit even when a library ends the process from within a
/// frame, as Xlib does when the display goes away. Only the event is sent then: nothing can be drawn any
/// more.
Engine* running = nullptr;

void hearExitOnTheWayOut() {
    if (Engine* engine = std::exchange(running, nullptr)) engine->onSystemEvent.emit(SystemEvent::exit);
}

struct Running {
    explicit Running(Engine& engine) {
        static const bool hooked = std::atexit(hearExitOnTheWayOut) == 0;
        if (hooked) running = &engine;
    }
    Running(const Running&) = delete;
    ~Running() { running = nullptr; }
};

/// The pictures and frames of a window's size are large blocks, made anew when its size changes. Left to
/// itself, glibc raises the size from which it maps a block of its own each time such a block is freed, and
/// the next size's blocks then come from a heap that does not shrink: a game resized a few dozen times kept
/// half as much again. So from the first change on, that size stays at glibc's starting value, and what is
/// free is given back once the new size has been drawn. Not from the start: the many pictures decoded one
/// after another there are quicker to make in one another's blocks.
void keepLargeBlocksApart() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
}

}  // namespace

void GameLoop::run() {
    engine_.deliver(SystemEvent::start);
    {
        const Running underWay(engine_);
        while (!closed_) {
            awaitFrame();
            for (SDL_Event event; SDL_PollEvent(&event);) handle(event);
            if (pointer_ != lastFelt_) touch(Touch::Phase::moved);
            for (int steps = pacer_.takeSteps(); steps > 0; --steps) engine_.step();
            if (engine_.stage.draw()) window_.present();
            if (std::exchange(resized_, false)) malloc_trim(0);  // with the blocks of the last size
            announceScene();
            if (minimised_) awaitReturn();
        }
    }
    engine_.deliver(SystemEvent::exit);
}

void GameLoop::awaitFrame() {
    countTime();
    std::this_thread::sleep_for(pacer_.untilDue());
    countTime();
}

void GameLoop::awaitReturn() {
    audio_.setPaused(true);
    for (SDL_Event event; minimised_ && !closed_ && SDL_WaitEvent(&event);) handle(event);
    audio_.setPaused(false);
    engine_.stage.forgetScreen();
    countedUntil_ = Clock::now();
}

void GameLoop::countTime() {
    const Clock::time_point now = Clock::now();
    pacer_.pass(now - std::exchange(countedUntil_, now));
}

void GameLoop::announceScene() {
    if (engine_.scenes.changing() || engine_.scenes.currentName() == announcedScene_) return;
    announcedScene_ = engine_.scenes.currentName();
    engine_.console.print("showing {}", announcedScene_);
}

void GameLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: closed_ = true; break;
        case SDL_WINDOWEVENT: handle(event.window); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: handle(event.key); break;
        case SDL_TEXTINPUT: engine_.deliverText(event.text.text); break;
        case SDL_RENDER_TARGETS_RESET: engine_.stage.forgetTargets(); break;
        case SDL_RENDER_DEVICE_RESET: engine_.stage.forgetTextures(); break;
        case SDL_MOUSEWHEEL:
            engine_.deliver(Wheel{pointer_, {event.wheel.preciseX, -event.wheel.preciseY}});
            break;
        case SDL_MOUSEMOTION:
            movePointer(event.motion.x, event.motion.y);
            if ((pointer_ - lastFelt_).length() >= kDragStride) touch(Touch::Phase::moved);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            movePointer(event.button.x, event.button.y);
            touch(event.type == SDL_MOUSEBUTTONDOWN ? Touch::Phase::began : Touch::Phase::ended);
            break;
        default: break;
    }
}

void GameLoop::handle(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            keepLargeBlocksApart();
            resized_ = true;
            [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED: engine_.stage.forgetScreen(); break;
        case SDL_WINDOWEVENT_MINIMIZED: minimised_ = true; [[fallthrough]];
        case SDL_WINDOWEVENT_FOCUS_LOST: setSuspended(true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setSuspended(false); [[fallthrough]];
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: minimised_ = false; break;
        default: break;
    }
}

void GameLoop::handle(const SDL_KeyboardEvent& event) {
    const std::string name = nameOf(event.keysym.sym);
    engine_.deliver(Key{event.type == SDL_KEYDOWN ? Key::Phase::down : Key::Phase::up, name});
}

// The bars beside a window of another shape are no part of the screen, so no touch begins on them.
void GameLoop::touch(Touch::Phase phase) {
    const Touch touch{phase, pointer_};
    const bool begins = phase == Touch::Phase::began && engine_.stage.screen().visible().contains(pointer_);
    if (!begins && !pressed_) return;
    pressed_ = !touch.lifted();
    lastFelt_ = pointer_;
    engine_.deliver(touch);
}

void GameLoop::movePointer(int x, int y) {
    pointer_ = engine_.stage.fromPixels(window_.toPixels({x, y}));
}

void GameLoop::setSuspended(bool suspended) {
    if (std::exchange(suspended_, suspended) == suspended) return;
    if (suspended) touch(Touch::Phase::cancelled);
    engine_.deliver(suspended ? SystemEvent::suspend : SystemEvent::resume);
}

}  // namespace tufflo

/*
 * Moves the clocks, the sound and the frame signal on in a fixed order, and passes outside events
 * to the stage's input or to signals. Each path ends by settling, so scene changes and the freeing
 * of nodes wait until the handlers have returned.
 */
#include "engine/engine.h"

namespace tufflo {

Engine::Engine(const Host& host)
    : device(host.device),
      console(host.console),
      random(host.seed),
      audio(host.audio, host.assetFolder, host.console),
      stage(host.renderer, host.screen, host.assetFolder, host.console) {}

void Engine::step(Millis elapsed) {
    device.poll();
    settle();
    stage.timeline().advance(elapsed);
    transitionManager.advance(elapsed);
    audio.advance(elapsed);
    // Scene changes that timers and tweens asked for are served before the frame signal goes out.
    settle();
    stage.onFrame.emit();
    settle();
}

void Engine::deliver(const Touch& touch) {
    stage.touches().deliver(touch);
    settle();
}

void Engine::deliver(const Wheel& wheel) {
    stage.touches().deliver(wheel);
    settle();
}

void Engine::deliver(const Key& key) {
    stage.keyboard().onKey.emit(key);
    settle();
}

void Engine::deliver(SystemEvent event) {
    onSystemEvent.emit(event);
    settle();
}

void Engine::deliver(DeviceOrientation held) {
    orientation = held;
    onOrientation.emit(held);
    settle();
}

void Engine::deliverText(std::string_view text) {
    stage.keyboard().onText.emit(text);
    settle();
}

void Engine::settle() {
    // Scenes come first, so that nodes removed by a change are freed in the same pass.
    scenes.serveRequests();
    stage.freeRemoved();
}

}  // namespace tufflo

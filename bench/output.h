#pragma once

#include <memory>
#include <string>

#include "engine/core/geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace tufflo::bench {

/// Where a drawer's frames go: pixels of their own, drawn by SDL's software renderer as in the tests, or a
/// window on the display, drawn by SDL's accelerated renderer as the players' are.
class Output {
public:
    enum class Kind { memory, window };

    /// A window is put `place` pixels from the display's corner, so that windows side by side are all seen.
    Output(Kind kind, Vec2 size, Vec2 place = {});
    ~Output();
    Output(const Output&) = delete;

    SDL_Renderer& renderer() const { return *renderer_; }

    /// Waits until the frame's pixels are there, and shows them.
    void present();
    /// Writes the next frame to a PNG file before it is shown.
    void keepNext(std::string path) { keepAs_ = std::move(path); }

private:
    void save(const std::string& path);

    Vec2 size_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::string keepAs_;
};

}  // namespace tufflo::bench

/*
 * Gives a drawer an SDL renderer over either a surface in memory or a window, and ends each frame
 * in a way that can be timed. present() first saves the frame if keepNext() asked for it, then
 * forces the drawing to finish, then shows it. Failures are thrown with SDL's own error text.
 */
#include "bench/output.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <utility>

namespace tufflo::bench {
namespace {

[[noreturn]] void fail(const char* what) {
    throw std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

}  // namespace

Output::Output(Kind kind, Vec2 size, Vec2 place) : size_(size) {
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    if (kind == Kind::window) {
        // Without waiting for the display's refresh, so that the time is all drawing.
        window_ = SDL_CreateWindow("bench", static_cast<int>(place.x), static_cast<int>(place.y), width,
                                   height, SDL_WINDOW_SHOWN);
        if (!window_) fail("Cannot open a window");
        renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    } else {
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888);
        if (!surface_) fail("Cannot make pixels");
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (!renderer_) fail("Cannot draw");
}

Output::~Output() {
    // The renderer goes first, because it draws into the surface or the window. Whichever of those
    // two this kind does not use is still null here.
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
    SDL_DestroyWindow(window_);
}

void Output::present() {
    // Saved before presenting, as SDL does not promise the pixels afterwards. The exchange empties
    // keepAs_, so one request writes one picture.
    if (!keepAs_.empty()) save(std::exchange(keepAs_, {}));
    // Reading a pixel back waits until the renderer's threads have finished the frame.
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderReadPixels(renderer_, &corner, SDL_PIXELFORMAT_RGB888, &pixel, sizeof pixel);
    SDL_RenderPresent(renderer_);
}

void Output::save(const std::string& path) {
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size_.x), static_cast<int>(size_.y), 32, SDL_PIXELFORMAT_RGB888);
    if (!pixels) fail("Cannot make pixels");
    // A failed read skips the PNG, and the surface is freed before either failure is thrown.
    const bool saved = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB888, pixels->pixels,
                                            pixels->pitch) == 0 &&
                       IMG_SavePNG(pixels, path.c_str()) == 0;
    SDL_FreeSurface(pixels);
    if (!saved) fail("Cannot write the picture");
}

}  // namespace tufflo::bench

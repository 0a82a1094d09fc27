#include "desktop/window.h"

#include <SDL.h>

#include "engine/core/fault.h"
#include "engine/render/picture.h"

namespace tufflo {
namespace {

constexpr float kOpeningScale = 2;
constexpr float kLeastScale = 0.5f;
constexpr int kTitleBarRoom = 48;

SDL_Point toPoint(Vec2 size) {
    return {static_cast<int>(std::lround(size.x)), static_cast<int>(std::lround(size.y))};
}

float openingScale(Vec2 area) {
    SDL_Rect room;
    if (SDL_GetDisplayUsableBounds(0, &room) != 0) return kOpeningScale;
    return std::clamp(std::min(room.w / area.x, (room.h - kTitleBarRoom) / area.y), kLeastScale,
                      kOpeningScale);
}

}  // namespace

struct Window::Video {
    explicit Video(const std::string& program) {
        // Left to itself, SDL would fall back on a driver that shows nothing. Wayland comes first because
        // its X server blurs on a HiDPI display.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", program.c_str(), SDL_FALSE);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", program.c_str(), SDL_FALSE);
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Fault("Cannot open the display: {}", SDL_GetError());
    }
    ~Video() { SDL_Quit(); }
};

void Window::Close::operator()(SDL_Window* window) const {
    SDL_DestroyWindow(window);
}

Window::Window(const WindowOptions& options) : video_(std::make_unique<Video>(options.program)) {
    // Hidden at first, since making the renderer may make the window anew.
    const SDL_Point size = toPoint(options.area * openingScale(options.area));
    window_.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y,
                                   SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw Fault("Cannot open a window on the display: {}", SDL_GetError());

    renderer_.reset(
        SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE));
    if (!renderer_) throw Fault("Cannot draw on the display: {}", SDL_GetError());

    const SDL_Point least = toPoint(options.area * kLeastScale);
    SDL_SetWindowMinimumSize(window_.get(), least.x, least.y);
    SDL_ShowWindow(window_.get());
    // Black, as the first scene fades in from black, while the game reads what that scene shows.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());
    SDL_RenderPresent(renderer_.get());
    SDL_SetWindowIcon(window_.get(), readImageFile(options.icon).get());
}

Window::~Window() = default;

void Window::present() {
    SDL_RenderPresent(renderer_.get());
}

Vec2 Window::toPixels(Vec2 point) const {
    int width = 0;
    int pixels = 0;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    SDL_GetRendererOutputSize(renderer_.get(), &pixels, nullptr);
    return point * (static_cast<float>(pixels) / std::max(width, 1));
}

}  // namespace tufflo

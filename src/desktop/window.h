#pragma once

#include <memory>
#include <string>

#include "engine/render/texture.h"

struct SDL_Window;

namespace tufflo {

struct WindowOptions {
    std::string title;
    std::string program;  ///< by which the desktop matches the window with its launcher
    Vec2 area;            ///< what is to be seen, in content units
    std::string icon;
};

/// The game's window: twice the size of its area or the largest that fits, resizable, and drawn in the
/// display's own pixels.
class Window {
public:
    /// Throws a Fault when there is no display.
    explicit Window(const WindowOptions& options);
    ~Window();

    SDL_Renderer& renderer() const { return *renderer_; }
    void present();

    /// From the units in which the pointer moves; they differ on a HiDPI display.
    Vec2 toPixels(Vec2 point) const;

private:
    struct Video;
    struct Close {
        void operator()(SDL_Window* window) const;
    };

    std::unique_ptr<Video> video_;
    std::unique_ptr<SDL_Window, Close> window_;
    SdlPointer<SDL_Renderer> renderer_;
};

}  // namespace tufflo

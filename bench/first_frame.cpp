// Preloaded into a program, says on its standard error when the first frame has been presented.

#include <SDL_render.h>
#include <dlfcn.h>
#include <unistd.h>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present =
        reinterpret_cast<void (*)(SDL_Renderer*)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static bool said = false;
    present(renderer);
    if (!said) {
        said = true;
        constexpr char kLine[] = "first frame\n";
        [[maybe_unused]] const auto written = write(STDERR_FILENO, kLine, sizeof kLine - 1);
    }
}

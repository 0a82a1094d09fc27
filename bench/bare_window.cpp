// A plain SDL program that opens a window as the games do, shows one frame, and waits to be ended: what the
// start-up and the memory of a game are measured against.

#include <SDL.h>

int main(int, char**) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1136, 640,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC | SDL_RENDERER_TARGETTEXTURE)
               : nullptr;
    if (!renderer) return 1;
    SDL_ShowWindow(window);
    for (bool open = true; open;) {
        SDL_SetRenderDrawColor(renderer, 40, 160, 60, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        for (SDL_Event event; SDL_PollEvent(&event);) open = event.type != SDL_QUIT;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
}

/*
 * Prints a table that sets the engine's frame times against those of plain SDL, followed by
 * figures of the games themselves. compareFrames() runs both drawers over one pasture, first in
 * memory and then, if there is a display, in windows. The bare time of the first comparison is
 * kept, since the rescue step is later given as a share of it.
 */
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstdlib>

#include "bench/drawers.h"
#include "bench/game_steps.h"
#include "bench/timing.h"
#include "support/rig.h"

namespace tufflo::bench {
namespace {

/// Until the particles are as many as they stay; only the last frame of it is drawn.
constexpr int kWarmUp = 150;

// TUFFLO_BENCH_FRAMES replaces the usual number wherever this is called, for the rescue steps as
// well as for the frames; the warm-up keeps its 150.
int frameCount(int usual) {
    const char* quick = std::getenv("TUFFLO_BENCH_FRAMES");
    return quick ? std::atoi(quick) : usual;
}

struct FrameFigures {
    double engine;
    double bare;
};

/// Both drawers in turn, frame by frame, so that whatever else the machine does weighs on both alike. In
/// windows, they lie side by side.
FrameFigures compareFrames(Output::Kind kind, int sprites, int frames) {
    const std::string assets = test::assetFolder();
    const Pasture pasture(assets, sprites);
    // The drawers are declared after the pasture and the outputs, so they are destroyed first,
    // while the renderers and walkers they refer to still exist.
    Output engineOutput(kind, kOutputPixels);
    Output bareOutput(kind, kOutputPixels, {kOutputPixels.x, 0});
    const auto engine = engineDrawer(pasture, assets, engineOutput);
    const auto bare = bareDrawer(pasture, assets, bareOutput);
    for (int frame = 1; frame <= kWarmUp; ++frame) {
        engine->frame(frame == kWarmUp);
        bare->frame(frame == kWarmUp);
    }
    Timings engineTimes;
    Timings bareTimes;
    for (int frame = 0; frame < frames; ++frame) {
        engineTimes.time([&] { engine->frame(); });
        bareTimes.time([&] { bare->frame(); });
    }
    // Pictures are taken in one more frame after the timed ones, so that writing the PNG files
    // does not count. A file is named like bench-engine-memory-300.png.
    if (const char* folder = std::getenv("TUFFLO_SCREENSHOTS")) {
        const char* where = kind == Output::Kind::window ? "window" : "memory";
        engineOutput.keepNext(fmt::format("{}/bench-engine-{}-{}.png", folder, where, sprites));
        bareOutput.keepNext(fmt::format("{}/bench-bare-{}-{}.png", folder, where, sprites));
        engine->frame();
        bare->frame();
    }
    return {engineTimes.median(), bareTimes.median()};
}

// A ratio above 1 means that the engine is slower: 3 ms against 2 ms prints 1.50. The 200 in the
// label is written out and has to agree with kParticles.
void printFrame(const char* where, int sprites, const FrameFigures& figures) {
    std::printf("%-44s %8.2f ms %8.2f ms   frame/bare %.2f\n",
                fmt::format("{}frame, {} sprites, 200 particles", where, sprites).c_str(), figures.engine,
                figures.bare, figures.engine / figures.bare);
}

}  // namespace
}  // namespace tufflo::bench

int main() {
    using namespace tufflo::bench;
    if (TTF_Init() != 0) return 1;
    std::printf("%-44s %11s %11s\n", "", "engine", "bare SDL");
    const FrameFigures few = compareFrames(Output::Kind::memory, 300, frameCount(300));
    printFrame("", 300, few);
    printFrame("", 2000, compareFrames(Output::Kind::memory, 2000, frameCount(60)));
    // SDL's accelerated renderer, as the players have it: where the display has no graphics card, that is
    // Mesa's software OpenGL.
    if (std::getenv("DISPLAY") && SDL_Init(SDL_INIT_VIDEO) == 0) {
        // Without a display, or if video does not start, these two rows are left out and the run
        // goes on.
        printFrame("window: ", 300, compareFrames(Output::Kind::window, 300, frameCount(300)));
        printFrame("window: ", 2000, compareFrames(Output::Kind::window, 2000, frameCount(60)));
    }

    // The label shows the fewest creatures found before a step, which can be below 300. A step of
    // 0.5 ms beside a bare frame of 2 ms prints 25.0%.
    const StepFigures rescue = rescueSteps(300, frameCount(300));
    std::printf("%-44s %8.3f ms %11s   step/bare %.1f%%\n",
                fmt::format("rescue step, {} creatures, not drawn", rescue.creatures).c_str(),
                rescue.milliseconds, "", 100 * rescue.milliseconds / few.bare);
    // A sum over all the timed steps, so it depends on how many were run.
    std::printf("%-44s %8ld\n", "allocations in those steps", rescue.allocations);
    constexpr std::chrono::seconds kWaves{30};
    std::printf("%-44s %8d\n",
                fmt::format("pictures decoded in {} s of rescue waves", kWaves.count()).c_str(),
                picturesDecodedInPlay(kWaves));
    std::printf("%-44s %8ld\n", "allocations, climbing 30 tiles, drawn", climbAllocations(30));
    std::printf("%-44s %8ld\n", "allocations, flying through 3 gates, drawn", flapAllocations(3));
    TTF_Quit();
    SDL_Quit();
}

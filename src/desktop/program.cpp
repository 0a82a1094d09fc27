#include "desktop/program.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>

#include "app/app.h"
#include "desktop/desktop_device.h"
#include "desktop/folders.h"
#include "desktop/game_loop.h"
#include "desktop/mixer_output.h"
#include "desktop/window.h"

namespace tufflo {
namespace {

constexpr Vec2 kScreenShape{568, 320};

void printLine(std::string_view line) {
    // Unlike fmt's own, this does not end the game when nobody reads the console.
    std::fputs(fmt::format("{}\n", line).c_str(), stdout);
}

void play(const BuildSwitches& switches) {
    const Console console(printLine);
    // Before anything is shown or made, so that a second copy leaves no trace.
    const std::optional<FolderLock> running =
        holdDocumentsFolder(folderNameOf(switches), switches.displayName(), console);
    const ScreenMetrics screen(switches.GAME_ORIENTATION(), kScreenShape);
    const std::filesystem::path assets = findAssetFolder();

    Window window({.title = switches.displayName(),
                   .program = std::string(switches.mode().program),
                   .area = screen.visible().size(),
                   .icon = assets / "icons" / (switches.APP_MODE + ".png")});
    const std::unique_ptr<AudioOutput> audio = openAudioOutput(console);
    DesktopDevice device(folderNameOf(switches), console);

    App app({.renderer = window.renderer(),
             .device = device,
             .audio = *audio,
             .screen = screen,
             .assetFolder = assets,
             .console = console,
             .seed = std::random_device()()},
            switches);
    device.showOn(app.engine.stage);
    GameLoop(window, *audio, app.engine).run();
}

}  // namespace

int runProgram(const BuildSwitches& switches) {
    std::setvbuf(stdout, nullptr, _IOLBF, BUFSIZ);
    // Beyond a limit on the size of files, a write then fails as on a full disk, rather than ending the game.
    std::signal(SIGXFSZ, SIG_IGN);
    // A console that nobody reads any more, as when the terminal that started the game is closed, is no
    // reason to end it: what is printed then goes nowhere.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        play(switches);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}

}  // namespace tufflo

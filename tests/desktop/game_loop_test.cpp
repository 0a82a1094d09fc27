/*
 * Runs the real game loop on a hidden SDL window and checks what comes out. A test queues a script
 * of SDL events and lets the loop run until a quit, a signal or a call to exit ends it. It then
 * compares what the engine reported, as text in the order heard, or reads pixels back from the
 * renderer. Window and engine outlive one run, so a test can run the loop again over the same
 * picture.
 */
#include "desktop/game_loop.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "engine/display/image.h"
#include "engine/display/shapes.h"
#include "engine/display/text.h"
#include "engine/render/picture_library.h"
#include "engine/render/typeface.h"
#include "support/colors.h"
#include "support/rig.h"
#include "support/scoped_variable.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;

SDL_Event windowEvent(SDL_WindowEventID what) {
    return {.window = {.type = SDL_WINDOWEVENT, .event = static_cast<Uint8>(what)}};
}

SDL_Event buttonEvent(SDL_EventType what, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    return {.button = {.type = what, .button = button, .x = x, .y = y}};
}

SDL_Event motionEvent(int x, int y) {
    return {.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
}

constexpr SDL_Event kQuit{.type = SDL_QUIT};

/// A window of 800 by 320 pixels around a screen of 480 by 320 units, on SDL's driver that shows nothing.
class Loop : public testing::Test {
protected:
    // The names stand in the order of the enums' values, which serve as the index. Both listeners
    // write to one list, so tests also see how touches and system events interleave.
    Loop() {
        engine.onSystemEvent.listen(owner, [this](SystemEvent event) {
            heard.emplace_back(std::array{"start", "suspend", "resume", "exit"}[static_cast<int>(event)]);
        });
        engine.stage.touches().onAny.listen(owner, [this](const Touch& touch) {
            const char* phase =
                std::array{"began", "moved", "ended", "cancelled"}[static_cast<int>(touch.phase)];
            heard.push_back(fmt::format("{} {},{}", phase, touch.position.x, touch.position.y));
        });
    }

    // Pumping first brings out what SDL itself has waiting, so that the flush leaves only the
    // test's script. Each call makes a new loop, while the list of what was heard goes on growing.
    void run(std::vector<SDL_Event> events) {
        SDL_PumpEvents();
        SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
        SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
        GameLoop(window, audio, engine).run();
    }

    // Both variables stand before the window because members are built in order and SDL reads them
    // when video starts and the renderer is made.
    ScopedVariable driver{"SDL_VIDEODRIVER", "dummy"};
    ScopedVariable drawing{"SDL_RENDER_DRIVER", "software"};
    Window window{{.area = {400, 160}, .icon = assetFolder() + "/icons/TRsc.png"}};
    ScratchFolder folder;
    RecordingDevice device{folder.path()};
    AudioOutput audio;
    Engine engine{{.renderer = window.renderer(),
                   .device = device,
                   .audio = audio,
                   .screen = {Orientation::landscape, {480, 320}},
                   .assetFolder = assetFolder(),
                   .console = Console([](std::string_view) {})}};
    Owner owner;
    std::vector<std::string> heard;
};

TEST_F(Loop, TheLeftButtonIsAFingerThatBeginsOnlyOnTheScreen) {
    // Bars of 160 pixels flank the screen, so 200 becomes 40. The right button and the press at
    // 100, in the left bar, begin nothing. Once begun, a touch may leave the screen: its release
    // at 100 is heard at -60.
    run({motionEvent(200, 10), buttonEvent(SDL_MOUSEBUTTONDOWN, 200, 10, SDL_BUTTON_RIGHT),
         buttonEvent(SDL_MOUSEBUTTONDOWN, 100, 10), buttonEvent(SDL_MOUSEBUTTONUP, 200, 10),
         buttonEvent(SDL_MOUSEBUTTONDOWN, 200, 10), motionEvent(260, 20),
         buttonEvent(SDL_MOUSEBUTTONUP, 100, 20), kQuit});
    EXPECT_THAT(heard, ElementsAre("start", "began 40,10", "moved 100,20", "ended -60,20", "exit"));
}

TEST_F(Loop, AFastMouseMovesTheFingerOnceAFrameButSkipsNothing) {
    std::vector events{buttonEvent(SDL_MOUSEBUTTONDOWN, 200, 10)};
    // Twenty motions come out as two moves: one at 216 after sixteen of them, one at 220 after the
    // last four, which are 56 and 60 on the screen.
    for (int x = 201; x <= 220; ++x) events.push_back(motionEvent(x, 10));
    events.push_back(kQuit);
    run(events);
    EXPECT_THAT(heard, ElementsAre("start", "began 40,10", "moved 56,10", "moved 60,10", "exit"));
}

TEST_F(Loop, LeavingTheWindowSuspendsOnceAndCancelsTheTouch) {
    // Losing focus already suspends, so minimising adds nothing. The touch is cancelled before the
    // suspend, and the later release has no touch left to end.
    run({buttonEvent(SDL_MOUSEBUTTONDOWN, 200, 10), windowEvent(SDL_WINDOWEVENT_FOCUS_LOST),
         windowEvent(SDL_WINDOWEVENT_MINIMIZED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED),
         buttonEvent(SDL_MOUSEBUTTONUP, 200, 10), kQuit});
    EXPECT_THAT(heard, ElementsAre("start", "began 40,10", "cancelled 40,10", "suspend", "resume", "exit"));
}

TEST_F(Loop, AStillFrameIsDrawnAgainOnlyWhenTheWindowHasLostIt) {
    engine.stage.root().addAt<Rectangle>(engine.stage.screen().centre(), Vec2{100, 100}, Color{1, 0, 0});
    SDL_Renderer& renderer = window.renderer();
    const auto middle = [&] {
        SDL_Rect pixel{400, 160, 1, 1};
        Uint8 rgba[4]{};
        SDL_RenderReadPixels(&renderer, &pixel, SDL_PIXELFORMAT_RGBA32, rgba, sizeof rgba);
        return rgba[0] > 128 ? "red" : rgba[2] > 128 ? "blue" : "other";
    };
    // Paints over the renderer without the stage's knowledge: blue that survives a run proves that
    // the loop drew nothing.
    const auto spoil = [&] {
        SDL_SetRenderDrawColor(&renderer, 0, 0, 255, 255);
        SDL_RenderClear(&renderer);
    };
    run({kQuit});
    EXPECT_STREQ(middle(), "red");
    for (const SDL_Event lost :
         {windowEvent(SDL_WINDOWEVENT_EXPOSED), windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED),
          SDL_Event{.type = SDL_RENDER_TARGETS_RESET}}) {
        spoil();
        run({kQuit});
        EXPECT_STREQ(middle(), "blue") << "drawn again, though nothing changed";
        run({lost, kQuit});
        EXPECT_STREQ(middle(), "red") << lost.type << " " << int{lost.window.event};
    }
}

TEST_F(Loop, WhatTheRendererLosesIsMadeAgainBeforeItIsNextDrawn) {
    // A picture of a red and a green square, drawn mirrored, and a text of one solid character.
    const SdlPointer<SDL_Surface> squares(
        SDL_CreateRGBSurfaceWithFormat(0, 32, 16, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(squares.get(), nullptr, 0xffff0000);
    const SDL_Rect right{16, 0, 16, 16};
    SDL_FillRect(squares.get(), &right, 0xff00ff00);
    const std::string path = folder.path() / "squares.png";
    ASSERT_TRUE(writeImageFile(*squares, path));
    Stage& stage = engine.stage;
    // The picture covers 344 to 376, so the probes at 352 and 368 hit the middles of its halves;
    // mirrored, green is on the left.
    stage.root().addAt<Image>({360, 160}, path).scale.x = -1;
    stage.root().addAt<Text>({120, 160}, "■", TextStyle{.size = 40});

    SDL_Renderer& renderer = window.renderer();
    const auto colorAt = [&](Vec2 point) {
        // The window shows the screen pixel for unit, between bars of 160 pixels.
        const SDL_Rect pixel{static_cast<int>(point.x) + 160, static_cast<int>(point.y), 1, 1};
        Uint8 rgba[4]{};
        SDL_RenderReadPixels(&renderer, &pixel, SDL_PIXELFORMAT_RGBA32, rgba, sizeof rgba);
        return Color{rgba[0] / 255.0f, rgba[1] / 255.0f, rgba[2] / 255.0f};
    };
    const auto expect = [&](Color letter, Color left, Color right, const std::string& when) {
        EXPECT_THAT(colorAt({120, 160}), LooksLike(letter)) << when;
        EXPECT_THAT(colorAt({352, 160}), LooksLike(left)) << when;
        EXPECT_THAT(colorAt({368, 160}), LooksLike(right)) << when;
    };
    run({kQuit});
    expect(kWhite, kGreen, kRed, "at first");

    // The pixels are lost as the renderer would lose them, behind the painter's back.
    const Picture& picture = stage.pictures().load(path);
    const auto spoil = [&](const Texture& texture) {
        const Vec2 size = texture.pixelSize();
        const std::vector<Uint32> blue(static_cast<std::size_t>(size.x * size.y), 0xff0000ff);
        SDL_UpdateTexture(texture.sdl(), nullptr, blue.data(), static_cast<int>(size.x) * 4);
    };
    const auto glyphPage = [&]() -> const Texture& {
        return *stage.typeface().glyph(U'■', 40, 0).region.texture;
    };
    // A targets reset loses only render targets, here the mirrored copy, so the letter stays
    // white. A device reset loses the picture and the glyphs as well.
    for (const auto& [reset, targetsOnly] :
         {std::pair{SDL_RENDER_TARGETS_RESET, true}, {SDL_RENDER_DEVICE_RESET, false}}) {
        spoil(*picture.texture().mirror());
        if (!targetsOnly) {
            spoil(picture.texture());
            spoil(glyphPage());
        }
        // The exposure forces a drawing without any repair, which proves that the spoiled pixels
        // are the ones on show.
        run({windowEvent(SDL_WINDOWEVENT_EXPOSED), kQuit});
        expect(targetsOnly ? kWhite : kBlue, kBlue, kBlue, fmt::format("lost before {}", int{reset}));
        run({SDL_Event{.type = reset}, kQuit});
        expect(kWhite, kGreen, kRed, fmt::format("after {}", int{reset}));
    }
}

TEST_F(Loop, TimeSpentMinimisedDoesNotPassAndSigtermStillEndsTheGame) {
    std::jthread outside;
    engine.onSystemEvent.listen(owner, [&](SystemEvent event) {
        if (event != SystemEvent::suspend) return;
        outside = std::jthread([] {
            std::this_thread::sleep_for(300ms);
            raise(SIGTERM);
        });
    });
    // No quit is queued, so the signal raised 300 ms after the suspend has to end the loop. That
    // wait must not reach the stage's clock, which may gain one capped stall's worth of steps at
    // most.
    run({windowEvent(SDL_WINDOWEVENT_MINIMIZED)});
    EXPECT_EQ(heard.back(), "exit");
    EXPECT_LE(engine.stage.now(), kFrameTime * FramePacer::kMostSteps + kTimeSlack);
}

// As Xlib does when the display goes away, say as the player logs out, before the game has seen its SIGTERM.
TEST_F(Loop, AGameEndedWithoutReturningStillHearsItsExit) {
    // The death test runs this in a child process, where exit is called from inside a frame and
    // the loop never returns. The child's list is lost with it, so the listener writes to stderr,
    // which the test matches.
    const auto endAbruptly = [this] {
        engine.onSystemEvent.listen(owner, [](SystemEvent event) {
            if (event == SystemEvent::exit) std::fputs("heard the exit\n", stderr);
        });
        engine.stage.onFrame.listen(owner, [] { std::exit(1); });
        run({});
    };
    EXPECT_EXIT(endAbruptly(), testing::ExitedWithCode(1), "heard the exit");
}

}  // namespace
}  // namespace tufflo::test

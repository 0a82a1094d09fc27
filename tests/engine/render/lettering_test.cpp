/*
 * Checks that text recovers when the font library fails to make pictures of its characters. A
 * counter shared by the file tells a replacement for the library's function how many of the next
 * calls to fail; a test sets it, draws a frame, and then looks at the colours on the screen. The
 * first test uses the common rig and also checks the message on the console. The second builds an
 * engine in a real SDL window and changes its size between frames.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/display/shapes.h"
#include "support/colors.h"
#include "support/rig.h"
#include "support/scoped_variable.h"

namespace {

/// The next so many pictures of characters that the font library fails to make.
int failingGlyphs = 0;

}  // namespace

// The test program is linked with this in place of the font library's own (see tests/CMakeLists.txt).
// NOLINTBEGIN(bugprone-reserved-identifier,readability-identifier-naming)
extern "C" SDL_Surface* __real_TTF_RenderGlyph32_Blended(TTF_Font* font, Uint32 character, SDL_Color color);
// Each failing call uses up one from the counter; at zero, calls go through to the real function.
// The error is set as well because the engine's message quotes it, as the first test expects.
extern "C" SDL_Surface* __wrap_TTF_RenderGlyph32_Blended(TTF_Font* font, Uint32 character, SDL_Color color) {
    if (failingGlyphs == 0) return __real_TTF_RenderGlyph32_Blended(font, character, color);
    --failingGlyphs;
    SDL_SetError("Out of memory");
    return nullptr;
}
// NOLINTEND(bugprone-reserved-identifier,readability-identifier-naming)

namespace tufflo::test {
namespace {

TEST(Lettering, ACharacterThatCannotBeMadeIsMadeAgainAtTheNextFrameAndToldOnce) {
    EngineRig rig;
    // A character that takes no room has no picture, and that is no failure.
    rig.root().addAt<Text>({50, 50}, "\u200B", TextStyle{.size = 40});
    // Drawn before any failure is asked for, so a message about the character without a picture
    // would spoil the count below.
    rig.stage().draw();
    for (const float size : {40, 30}) {
        Text& text = rig.root().addAt<Text>({100, 100}, "■", TextStyle{.size = size});
        // One failure spoils the first frame only: the square is missing from the first look and
        // there at the second.
        failingGlyphs = 1;
        EXPECT_THAT(rig.colorAt({100, 100}), LooksLike(kBlack)) << size;
        EXPECT_THAT(rig.colorAt({100, 100}), LooksLike(kWhite)) << size;
        text.remove();
    }
    // Both sizes fail once, yet one line is expected, and it names the size that failed first, 40
    // times the pixel scale.
    EXPECT_EQ(std::ranges::count_if(rig.console(),
                                    [](const std::string& line) { return line.starts_with("Cannot draw"); }),
              1);
    EXPECT_TRUE(rig.printed(fmt::format("Cannot draw the character U+25A0 at {} pixels (Out of memory)",
                                        40 * rig.stage().pixelScale())));
}

/// An engine in a window of SDL's driver that shows nothing, drawn by the software renderer, so that the
/// window can be given another size, as a player does.
class InAWindow : public testing::Test {
protected:
    InAWindow() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw Fault("No video: {}", SDL_GetError());
    }
    ~InAWindow() override { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

    /// The share of the pixels under a text that are white.
    float whiteUnder(const Text& text) {
        // Reading pixels needs the text's place in the window. With an origin of {-120, 0} and a
        // scale of 2, a corner at {10, 20} on the stage is the pixel {260, 40}. The text must
        // cover at least one pixel, as the count is divided by their number.
        const Vec2 origin = engine.stage.fromPixels({});
        const float scale = engine.stage.pixelScale();
        const Rect bounds = text.screenBounds();
        const Vec2 corner = (bounds.topLeft() - origin) * scale;
        const SDL_Rect area{static_cast<int>(corner.x), static_cast<int>(corner.y),
                            static_cast<int>(bounds.width() * scale),
                            static_cast<int>(bounds.height() * scale)};
        std::vector<Uint32> pixels(static_cast<std::size_t>(area.w * area.h));
        SDL_RenderReadPixels(renderer.get(), &area, SDL_PIXELFORMAT_RGB888, pixels.data(), area.w * 4);
        // A pixel counts as white when the top three bits of red, green and blue are all set, that
        // is, when each is at least 224. Dimmer pixels at the edges of letters are left out.
        const auto white =
            std::ranges::count_if(pixels, [](Uint32 pixel) { return (pixel & 0xe0e0e0) == 0xe0e0e0; });
        return static_cast<float>(white) / static_cast<float>(pixels.size());
    }

    // Members are made in this order, and both variables have to be set before SDL chooses its
    // drivers for the window and the renderer.
    ScopedVariable driver{"SDL_VIDEODRIVER", "dummy"};
    ScopedVariable drawing{"SDL_RENDER_DRIVER", "software"};
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window{
        SDL_CreateWindow("", 0, 0, 480, 320, SDL_WINDOW_RESIZABLE), SDL_DestroyWindow};
    SdlPointer<SDL_Renderer> renderer{SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE)};
    ScratchFolder folder;
    RecordingDevice device{folder.path()};
    RecordingAudio audio;
    std::vector<std::string> console;
    // Comes last because it uses the renderer, device and audio above and writes its console lines
    // to the list before it.
    Engine engine{{.renderer = *renderer,
                   .device = device,
                   .audio = audio,
                   .screen = {Orientation::landscape, {480, 320}},
                   .assetFolder = assetFolder(),
                   .console = Console([this](std::string_view line) { console.emplace_back(line); }),
                   .seed = 1}};
};

TEST_F(InAWindow, ACountdownShowsItsTextsAfterTheWindowChangedScaleWhileItsLettersCouldNotBeMade) {
    Group& root = engine.stage.root();
    const Emboss edge;
    Group& many = root.add<Group>();
    // These texts take 50 sizes, from 8 to 57 units, so a great many letters have been made before
    // the countdown's own. They are removed after one frame so as not to add white under it.
    for (int index = 0; index < 400; ++index) {
        many.addAt<Text>({index * 7 % 480, index * 13 % 320}, std::to_string(index * 37),
                         TextStyle{.size = 8.0f + index % 50, .emboss = edge});
    }
    engine.stage.draw();
    many.remove();

    root.addAt<Rectangle>(engine.stage.screen().centre(), Vec2{800, 800}, kBlack.withAlpha(0.1f));
    const Vec2 centre = engine.stage.screen().centre();
    const auto label = [&](float size) {
        return TextStyle{.size = size, .emboss = edge, .align = Align::center};
    };
    const Text& start = root.addAt<Text>(centre - Vec2{0, 60}, "Start in...", label(36));
    const Text& number = root.addAt<Text>(centre, "3", label(64));
    for (const auto& [width, height] :
         {std::pair{960, 640}, {720, 320}, {720, 480}, {1280, 720}, {480, 320}}) {
        SDL_SetWindowSize(window.get(), width, height);
        // Far more failures than the two texts have letters, so none can be made in this frame.
        // Nothing white may show then, not even letters left from the window's former size, and
        // the next frame has to bring them back by itself.
        failingGlyphs = 1000;
        engine.stage.draw();
        EXPECT_EQ(whiteUnder(number), 0) << width << " by " << height << ", with no letters";
        failingGlyphs = 0;
        engine.stage.draw();
        EXPECT_GT(whiteUnder(start), 0.05f) << width << " by " << height;
        EXPECT_GT(whiteUnder(number), 0.1f) << width << " by " << height;
    }
}

}  // namespace
}  // namespace tufflo::test

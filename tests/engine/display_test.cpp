/*
 * Draws small scenes through the engine and checks the colours at chosen points, along with
 * measures and frame counts. Pictures are painted by the same engine, saved to a scratch folder
 * and loaded back. Rectangles and images are placed by their middles, y grows downward and an
 * unpainted screen is black, which the expected colours rely on. Other tests count the frames
 * drawn, or expect a fault that names the damaged file.
 */
#include <SDL_render.h>
#include <SDL_surface.h>
#include <gmock/gmock.h>

#include <fstream>
#include <optional>

#include "engine/display/shapes.h"
#include "engine/display/sprite.h"
#include "engine/render/picture_library.h"
#include "engine/storage/files.h"
#include "support/colors.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

class Display : public testing::Test {
protected:
    /// Saves a picture of squares of 16 pixels, side by side.
    std::string paint(const char* name, std::initializer_list<Color> squares, int density = 1) {
        // The square is measured in units, so that saving at the stage's pixel scale gives 16
        // pixels times the density. At a scale of 2 and a density of 4 it is 32 units wide, which
        // are 64 pixels.
        const Vec2 square = Vec2{16, 16} * (density / rig.stage().pixelScale());
        Group& group = rig.root().add<Group>();
        for (const Color color : squares) {
            group.addAt<Rectangle>({square.x * group.children().size(), 0}, square, color).anchor = {0, 0};
        }
        std::string path = folder.path() / name;
        EXPECT_TRUE(rig.stage().save(group, path));
        group.remove();
        return path;
    }

    ScratchFolder folder;
    EngineRig rig;
};

TEST(ScreenMetrics, ShowMoreOnTheSidesThatAScreenHasToSpare) {
    // Rects are given by their edges. Here 640 pixels for 320 units make a scale of 2, so 1136
    // pixels show 568 units: 88 more than 480, 44 on each side. In the last case the height
    // decides: 1024 / 480 is about 2.13, and 768 pixels show 360 units.
    EXPECT_EQ(ScreenMetrics(Orientation::landscape, {640, 1136}).visible(), (Rect{-44, 0, 524, 320}));
    EXPECT_EQ(ScreenMetrics(Orientation::portrait, {640, 960}).visible(), (Rect{0, 0, 320, 480}));
    EXPECT_EQ(ScreenMetrics(Orientation::portrait, {1024, 768}).visible(), (Rect{-20, 0, 340, 480}));
}

TEST_F(Display, AGroupPassesOnItsPlaceTintAndAlpha) {
    Group& group = rig.root().addAt<Group>({100, 100});
    group.rotation = 90;
    group.tint = kRed;
    group.alpha = 0.5f;
    group.addAt<Rectangle>({50, 0}, Vec2{20, 20});

    // A quarter turn takes the child from the right of the group to 50 below it; white times red
    // at half alpha over black gives 0.5.
    EXPECT_THAT(rig.colorAt({100, 150}), LooksLike(Color{0.5, 0, 0}));
    EXPECT_THAT(rig.colorAt({150, 100}), LooksLike(kBlack));
}

TEST_F(Display, ContainersClipWithinOneAnotherAndNothingAfterThem) {
    auto& outer = rig.root().addAt<Container>({100, 100}, Vec2{100, 100});
    outer.addAt<Container>({50, 0}, Vec2{100, 20}).add<Rectangle>(Vec2{500, 500}, kRed);
    rig.root().addAt<Rectangle>({300, 100}, Vec2{10, 10}, kBlue);

    // The outer box spans 50 to 150 and the inner 100 to 200, so red shows only between 100 and
    // 150 across. The outer clip cuts it at 175, the inner one at 120 down, and the blue square
    // proves that clipping ends.
    EXPECT_THAT(rig.colorAt({125, 100}), LooksLike(kRed));
    EXPECT_THAT(rig.colorAt({175, 100}), LooksLike(kBlack));
    EXPECT_THAT(rig.colorAt({125, 120}), LooksLike(kBlack));
    EXPECT_THAT(rig.colorAt({300, 100}), LooksLike(kBlue));
}

TEST_F(Display, AConcavePolygonLeavesItsNotchOpen) {
    rig.root().addAt<Polygon>({100, 100},
                              std::vector<Vec2>{{0, 0}, {40, -40}, {40, 40}, {-40, 40}, {-40, -40}});
    // This point lies in the notch, 20 above the middle; the next is inside the shape, below the
    // notch's slanted edge.
    EXPECT_THAT(rig.colorAt({100, 80}), LooksLike(kBlack));
    EXPECT_THAT(rig.colorAt({130, 90}), LooksLike(kWhite));
}

TEST_F(Display, AMaskShowsItsNodeOnlyUnderWhite) {
    rig.stage().background = kBlue;
    const std::string mask = paint("mask.jpg", {kWhite, kBlack});
    Node& node = rig.root().addAt<Rectangle>({100, 100}, Vec2{200, 200}, kRed);
    rig.stage().applyMask(node, mask, 2);

    // At scale 2 the mask spans 68 to 132, white on the left. The point 130 down is inside the
    // rectangle but off the mask, where nothing of it shows either.
    EXPECT_THAT(rig.colorAt({84, 100}), LooksLike(kRed));
    EXPECT_THAT(rig.colorAt({116, 100}), LooksLike(kBlue));
    EXPECT_THAT(rig.colorAt({84, 130}), LooksLike(kBlue));
}

TEST_F(Display, ASheetKeepsItsMeasuresInEveryResolution) {
    const std::string sheet = paint("sheet.png", {kBlack, kRed});
    paint("sheet@2x.png", {kBlack, kGreen}, 2);
    paint("sheet@4x.png", {kBlack, kBlue}, 4);
    PictureLibrary& pictures = rig.stage().pictures();
    const Image& image = rig.root().addAt<Image>({100, 100}, pictures.load(sheet).frame({16, 16}, 2));

    // A scale of 1.5 already takes the double sheet and 3 the fourfold one, yet the frame stays 16
    // units wide: 94, 106 lies near its corner and 110 just past its edge at 108. Each shot holds
    // the image in its place on the screen, so at the centre it covers the one before.
    for (const auto& [scale, color] : {std::pair{1.4f, kRed}, {1.5f, kGreen}, {3, kBlue}}) {
        pictures.setPixelScale(scale);
        const auto shot = rig.stage().capture(image);
        rig.root().addAt<Image>(rig.screen().centre(), shot);
        EXPECT_THAT(rig.colorAt({94, 106}), LooksLike(color)) << scale;
        EXPECT_THAT(rig.colorAt({110, 100}), LooksLike(kBlack)) << scale;
    }
}

TEST_F(Display, APictureOfTheScreenOutlivesALossOfTheRenderersTargets) {
    Node& square = rig.root().addAt<Rectangle>({100, 100}, Vec2{20, 20}, kRed);
    const std::shared_ptr<const Texture> shot = rig.stage().capture(square);
    square.remove();
    // What the renderer does to every target when it loses them.
    if (shot->isTarget()) {
        SDL_SetRenderTarget(&rig.renderer(), shot->sdl());
        SDL_SetRenderDrawColor(&rig.renderer(), 0, 0, 255, 255);
        SDL_RenderClear(&rig.renderer());
        SDL_SetRenderTarget(&rig.renderer(), nullptr);
    }
    // If the shot was a target, its pixels are blue by now, so red can only come from a copy kept
    // elsewhere.
    rig.stage().forgetTargets();
    rig.root().addAt<Image>(rig.screen().centre(), shot);
    EXPECT_THAT(rig.colorAt({100, 100}), LooksLike(kRed));
    EXPECT_THAT(rig.colorAt({120, 100}), LooksLike(kBlack));
}

TEST_F(Display, AMirroredFrameShowsItsOwnPixelsTheOtherWayRound) {
    const Picture& sheet = rig.stage().pictures().load(paint("pairs.png", {kRed, kGreen, kBlue, kWhite}));
    rig.root().addAt<Image>({100, 100}, sheet.frame({32, 16}, 2)).scale.x = -1;
    rig.root().addAt<Image>({100, 140}, sheet.frame({32, 16}, 2));

    // The frame fills 84 to 116, and the probes sit 1 unit inside either edge and 1 outside. Read
    // a little off, it would show the green of its neighbour beside the blue.
    for (const auto& [y, left, right] : {std::tuple{100, kWhite, kBlue}, {140, kBlue, kWhite}}) {
        EXPECT_THAT(rig.colorAt({85, y}), LooksLike(left)) << y;
        EXPECT_THAT(rig.colorAt({115, y}), LooksLike(right)) << y;
        EXPECT_THAT(rig.colorAt({117, y}), LooksLike(kBlack)) << y;
    }
}

TEST_F(Display, AMirroredTextureShowsThePixelsPastedIntoIt) {
    Texture texture(rig.renderer(), *readImageFile(paint("before.png", {kRed, kGreen})), 1);
    // The pointer made here owns nothing and never deletes the texture, which has to be alive
    // whenever the image is drawn.
    rig.root()
        .addAt<Image>({100, 100}, std::shared_ptr<const Texture>(std::shared_ptr<void>(), &texture))
        .scale.x = -1;
    // The first round pastes nothing and draws the mirrored picture once. Each later paste must
    // reach the mirrored drawing too; as that is reversed, the right colour is painted first.
    for (const auto& [pasted, left, right] :
         {std::tuple{"", kGreen, kRed}, {"after.png", kWhite, kBlue}, {"again.png", kGreen, kBlue}}) {
        if (*pasted) texture.paste(*readImageFile(paint(pasted, {right, left})), 0, 0);
        EXPECT_THAT(rig.colorAt({92, 100}), LooksLike(left)) << pasted;
        EXPECT_THAT(rig.colorAt({108, 100}), LooksLike(right)) << pasted;
    }
}

TEST_F(Display, ATextureThatCannotTakeItsPixelsIsAFaultRatherThanBlank) {
    // A surface that claims pixels it does not have, which the renderer refuses as it would when it has no
    // room for them.
    const SdlPointer<SDL_Surface> hollow(
        SDL_CreateRGBSurfaceWithFormatFrom(nullptr, 4, 4, 32, 16, SDL_PIXELFORMAT_ARGB8888));
    ASSERT_TRUE(hollow);
    EXPECT_THAT([&] { Texture(rig.renderer(), *hollow, 1); },
                ThrowsMessage<Fault>(HasSubstr("Cannot fill a texture of 4 by 4")));
}

TEST_F(Display, TextWrapsAtBlanksAndInsideAWordThatIsTooLong) {
    const auto extentOf = [&](const char* text, float width) {
        return rig.root().add<Text>(text, TextStyle{.size = 20, .width = width}).extent();
    };
    const Vec2 word = extentOf("sheep", 0);
    // Room for a word and a half holds one word a line, and the blank at a break adds no width.
    EXPECT_EQ(extentOf("sheep sheep sheep", word.x * 1.5f), word * Vec2(1, 3));
    EXPECT_EQ(extentOf("sheep\nsheep", 0), word * Vec2(1, 2));
    EXPECT_EQ(extentOf("sheepsheep", word.x + 1), word * Vec2(1, 2));
}

TEST_F(Display, TextIsDrawnWhereItsAlignmentPutsIt) {
    // The text's box spans 0 to 200 across, so each alignment puts the character under one probe.
    for (const auto& [align, x] : {std::pair{Align::left, 10}, {Align::center, 100}, {Align::right, 190}}) {
        Node& text =
            rig.root().addAt<Text>({100, 100}, "■", TextStyle{.size = 24, .align = align, .width = 200});
        for (const int probe : {10, 100, 190}) {
            EXPECT_THAT(rig.colorAt({probe, 100}), LooksLike(probe == x ? kWhite : kBlack)) << x;
        }
        text.remove();
    }
}

TEST_F(Display, AStillScreenIsDrawnOnceAndNotAgainUntilItIsLost) {
    rig.root().addAt<Rectangle>({40, 40}, Vec2{30, 30}, kGreen);
    rig.root().addAt<Text>({200, 40}, "Baa", TextStyle{.size = 20});
    EXPECT_EQ(rig.drawnIn(1s), 1);
    rig.stage().forgetScreen();
    EXPECT_EQ(rig.drawnIn(1s), 1);
}

TEST_F(Display, EachChangeThatShowsBringsAFrame) {
    const std::string red = paint("red.png", {kRed, kRed});
    const std::string blue = paint("blue.png", {kBlue, kBlue});
    std::optional<Texture> slot(std::in_place, rig.renderer(), *readImageFile(red), 1);
    // Not owned, so that another texture can be made in its place.
    rig.root().addAt<Image>({100, 40}, std::shared_ptr<const Texture>(std::shared_ptr<void>(), &*slot));
    Rectangle& box = rig.root().addAt<Rectangle>({40, 100}, Vec2{20, 20});
    const Picture& blink = rig.stage().pictures().load(paint("blink.png", {kRed, kBlue}));
    Sprite& sprite = rig.root().addAt<Sprite>(
        {100, 100}, Sequence{"blink", {blink.frame({16, 16}, 1), blink.frame({16, 16}, 2)}, 100ms, 1});
    Text& text = rig.root().addAt<Text>({200, 40}, " ", TextStyle{.size = 20});

    EXPECT_EQ(rig.drawnIn(kFrameTime), 1);
    const struct {
        const char* name;
        std::function<void()> change;
        Vec2 probe;
        Color shown;
    } changes[]{
        {"a tween", [&] { box.tween({.time = 100ms, .x = 140}); }, {140, 100}, kWhite},
        {"a sprite's next picture", [&] { sprite.play(); }, {100, 100}, kBlue},
        {"a changed text", [&] { text.setText("■"); }, {200, 40}, kWhite},
        {"a texture's new pixels", [&] { slot->paste(*readImageFile(blue), 0, 0); }, {100, 40}, kBlue},
        {"another texture where it was, changed as often",
         [&] {
             // The new texture has the old one's address and, like it, has been pasted into once.
             // Telling them apart by address and number of changes would miss it.
             slot.emplace(rig.renderer(), *readImageFile(blue), 1);
             slot->paste(*readImageFile(red), 0, 0);
         },
         {100, 40},
         kRed},
    };
    for (const auto& [name, change, probe, shown] : changes) {
        // No frame and not yet the colour: what follows is due to this change and to no earlier
        // one.
        EXPECT_EQ(rig.drawnIn(500ms), 0) << name;
        EXPECT_THAT(rig.colorAt(probe), Not(LooksLike(shown))) << name;
        change();
        EXPECT_GE(rig.drawnIn(500ms), 1) << name;
        EXPECT_THAT(rig.colorAt(probe), LooksLike(shown)) << name;
    }
}

TEST_F(Display, AMissingOrDamagedPictureIsAFaultThatNamesIt) {
    const std::string damaged = paint("damaged.png", {kRed});
    // A PNG's header ends within the first 33 bytes, so the size can still be read and only what
    // follows is cut short.
    std::filesystem::resize_file(damaged, 50);
    for (const std::string& name : {damaged, std::string("_img/missing.png")}) {
        EXPECT_THAT([&] { rig.root().add<Image>(name); }, ThrowsMessage<Fault>(HasSubstr(name)));
    }
}

TEST_F(Display, APictureIsNotBelievedToBeHuge) {
    using namespace std::string_literals;
    // Headers of a few bytes that would have the decoder ask for gigabytes.
    const std::string pngStart = "\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR"s;
    // The suffix s keeps the zero bytes, at which a plain C string would end.
    const std::pair<std::string, std::string> cases[]{
        {"gimp xcf v011\0\0\xff\xff\0\0\xff\xff\0\0\0\0"s, "neither PNG nor JPEG"},
        {pngStart + "\0\x01\x86\xa0\0\x01\x86\xa0\x08\x06\0\0\0"s, "100000 by 100000 pixels"},
        {pngStart + "\0\0\0\0\0\0\0\x01\x08\x06\0\0\0"s, "0 by 1 pixels"},
        {"\xff\xd8\xff\xe0\0\x04\0\0\xff\xc0\0\x11\x08\xfd\xe8\xfd\xe8\x03"s, "65000 by 65000 pixels"},
    };
    for (const auto& [header, reason] : cases) {
        // The name ends in .png for every header, so the kind has to be told by the contents.
        const std::string path = folder.path() / "friend.png";
        writeFileAtomically(path, header);
        EXPECT_THAT([&] { rig.root().add<Image>(path); },
                    ThrowsMessage<Fault>(AllOf(HasSubstr(path), HasSubstr(reason))));
    }
}

TEST_F(Display, ADamagedFontIsAFaultThatNamesIt) {
    std::filesystem::create_directory(folder.path() / "fonts");
    std::ofstream(folder.path() / "fonts/game.otf") << "no font";
    // The rig reads the font while it is being built, so the fault comes out of its constructor.
    EXPECT_THAT([&] { EngineRig({.assetFolder = folder.path()}); },
                ThrowsMessage<Fault>(HasSubstr("game.otf")));
}

}  // namespace
}  // namespace tufflo::test

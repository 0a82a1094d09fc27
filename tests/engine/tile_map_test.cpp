/*
 * Checks tile maps from the file to the screen: reading, faults, drawing, gliding sprites, the
 * camera and the editing of cells. The fixture draws its own tile sheet with the engine, saves it
 * to a scratch folder with a tile set, and writes a small map file for each load. Most tests then
 * call the map's update themselves, one call for a frame, and compare cells, positions or pixels.
 * Cells and layers are counted from 1.
 */
#include "engine/tilemap/tile_map.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

#include "engine/core/fault.h"
#include "engine/display/shapes.h"
#include "engine/render/picture_library.h"
#include "support/rig.h"

namespace tufflo::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Color kBlue{0, 0, 1};

std::string csv(std::string_view tiles) {
    return fmt::format(R"(<layer><data encoding="csv">{}</data></layer>)", tiles);
}

/// Four tiles of 40 by 40: red, green (solid), white with a blue top right quarter, and one that blinks.
class TileMapTest : public testing::Test {
protected:
    TileMapTest() {
        Group& sheet = stage.root().add<Group>();
        sheet.addAt<Rectangle>({80, 20}, Vec2{160, 40}, kWhite);
        sheet.addAt<Rectangle>({20, 20}, Vec2{40, 40}, kRed);
        sheet.addAt<Rectangle>({60, 20}, Vec2{40, 40}, kGreen);
        sheet.addAt<Rectangle>({110, 10}, Vec2{20, 20}, kBlue);
        // Saved at the screen's scale, which is twice the size when screenshots are taken.
        EXPECT_TRUE(stage.save(sheet, folder + (stage.pixelScale() > 1 ? "/tiles@2x.png" : "/tiles.png")));
        sheet.remove();
        // The tile set counts its tiles from 0, while a map counts from its first number, 1 by
        // default. So id 1, the solid one, is number 2 in a layer, and id 3, the blinking one, is
        // number 4.
        std::ofstream(folder + "/tiles.tsx") << R"(
            <tileset tilewidth="40" tileheight="40"><image source="tiles.png" width="160" height="40"/>
              <tile id="1"><properties><property name="solid" value="yes"/></properties></tile>
              <tile id="3"><animation><frame tileid="0" duration="50"/><frame tileid="1" duration="50"/>
              </animation></tile>
            </tileset>)";
    }

    void write(const std::string& name, Cell size, std::string_view layers, int firstNumber = 1) const {
        std::ofstream(folder + "/" + name) << fmt::format(
            R"(<map orientation="orthogonal" width="{}" height="{}" tilewidth="40" tileheight="40">
               <tileset firstgid="{}" source="tiles.tsx"/>{}</map>)",
            size.x, size.y, firstNumber, layers);
    }

    TileMap& load(Cell size, std::string_view layers, const MapOptions& options = {}) {
        write("map.tmx", size, layers);
        return stage.root().add<TileMap>("map.tmx", options);
    }

    /// 30 by 20 red cells.
    TileMap& field(const MapOptions& options = {}) {
        // The list ends with a comma after the last number, which the reader has to accept.
        std::string tiles;
        for (int cell = 0; cell < 30 * 20; ++cell) tiles += "1,";
        return load({30, 20}, csv(tiles), options);
    }

    // Gives the sprite a single sequence with one still picture, as these tests are about where it
    // is and not how it looks.
    MapSprite& spriteOn(TileMap& map, Cell cell) {
        const Sequence still{"still", {stage.pictures().load("tiles.png").frame({40, 40}, 2)}};
        return map.addSprite(1, cell, std::make_shared<const std::vector<Sequence>>(1, still));
    }

    static void run(TileMap& map, int frames) {
        while (frames-- > 0) map.update();
    }

    // The scratch folder takes the place of the rig's asset folder, so the fonts are linked into
    // it before the rig is made.
    static std::string withFonts(const std::filesystem::path& folder) {
        create_directory_symlink(assetFolder() + "/fonts", folder / "fonts");
        return folder;
    }

    ScratchFolder scratch;
    std::string folder = withFonts(scratch.path());
    EngineRig rig{{.screenShape = {480, 320}, .assetFolder = folder}};
    Stage& stage = rig.stage();
};

TEST_F(TileMapTest, ReadsEveryEncodingOfALayer) {
    for (const char* data : {
             "<data encoding='csv'>\n1,2,0,\n2147483651,0,4\n</data>",
             "<data encoding='base64'>\n AQAAAAIAAAAAAAAAAwAAgAAAAAAEAAAA\n</data>",
             "<data encoding='base64' compression='zlib'>eJxjZGBgYGKAAGYGhgYQzQLEAAUMAIs=</data>",
             "<data encoding='base64' "
             "compression='gzip'>H4sIAAAAAAACA2NkYGBgYoAAZgaGBhDNAsQAY5yDdhgAAAA=</data>",
             "<data><tile gid='1'/><tile gid='2'/><tile/><tile gid='2147483651'/><tile/><tile "
             "gid='4'/></data>",
         }) {
        SCOPED_TRACE(data);
        // The object group counts as layer 1, which makes the tiles layer 2. The fourth number,
        // 2147483651, is 3 with the highest bit set, a flag for a flipped tile, and has to be read
        // as 3. A cell or a layer that does not exist has no properties.
        const TileMap& map = load({3, 2}, fmt::format("<objectgroup/><layer>{}</layer>", data));
        EXPECT_EQ(map.tileAt({1, 2}, 2), 3);
        EXPECT_EQ(map.tileAt({3, 2}, 2), 4);
        EXPECT_EQ(map.propertiesAt({2, 1}, 2)["solid"], "yes");
        EXPECT_TRUE(map.propertiesAt({1, 1}, 2).empty());
        EXPECT_TRUE(map.propertiesAt({5, 0}, 2).empty());
        EXPECT_TRUE(map.propertiesAt({2, 1}, 9).empty());
    }
}

TEST_F(TileMapTest, ADamagedMapIsAFaultThatNamesTheFile) {
    // The cases are too few numbers, a word among them, a number past the set's four tiles, a file
    // cut short, no layer, sizes below zero, a size too large, and packed data cut short. In the
    // case of -2 by -1 the product is 2 and matches the two numbers given, so checking the count
    // alone would not find it.
    const std::pair<Cell, std::string> cases[]{
        {{2, 1}, csv("1")},
        {{2, 1}, csv("1,x")},
        {{2, 1}, csv("1,5")},
        {{2, 1}, "<layer><data encoding='csv'>1,1"},
        {{2, 1}, ""},
        {{-2, -1}, csv("1,1")},
        {{90000, 90000}, "<objectgroup/>"},
        {{3, 2}, "<layer><data encoding='base64' compression='zlib'>eJxjZGBgYGKAAGYG</data></layer>"},
    };
    for (const auto& each : cases) {
        EXPECT_THAT([&] { load(each.first, each.second); }, ThrowsMessage<Fault>(HasSubstr("map.tmx")))
            << each.second;
    }
    std::filesystem::remove(folder + "/tiles.tsx");
    // The map itself is sound here, so the message has to name the tile set that cannot be found.
    EXPECT_THAT([&] { load({1, 1}, csv("1")); }, ThrowsMessage<Fault>(HasSubstr("tiles.tsx")));
}

TEST_F(TileMapTest, AMapInAFormThatIsNotReadSaysWhich) {
    const struct {
        const char* tileSet;
        const char* layer;
        const char* said;
    } cases[]{
        {"tiles.tsx", "<data encoding='base64' compression='zstd'>KLUv/SAYwQAAAQAAAAIAAAA=</data>", "zstd"},
        {"tiles.tsj", "<data encoding='csv'>1,2</data>", "tile sets are read as TSX"},
    };
    for (const auto& each : cases) {
        // Written by hand because the fixture's helper fixes the name of the tile set.
        std::ofstream(folder + "/map.tmx") << fmt::format(
            R"(<map orientation="orthogonal" width="2" height="1" tilewidth="40" tileheight="40">
               <tileset firstgid="1" source="{}"/><layer>{}</layer></map>)",
            each.tileSet, each.layer);
        EXPECT_THAT([&] { stage.root().add<TileMap>("map.tmx"); },
                    ThrowsMessage<Fault>(HasSubstr(each.said)));
    }
}

TEST_F(TileMapTest, DrawsFlippedTilesAsTiledDoes) {
    // The blue quarter of tile 3 lies at {10, -10} from the centre. The diagonal flip swaps the
    // two axes, which gives {-10, 10}, and it comes before the others: flipped across as well, the
    // quarter ends at {10, 10}.
    const std::pair<std::uint32_t, Vec2> cases[]{
        {0, {10, -10}},
        {Tile::kFlipAcross, {-10, -10}},
        {Tile::kFlipDown, {10, 10}},
        {Tile::kFlipDiagonal, {-10, 10}},
        {Tile::kFlipDiagonal | Tile::kFlipAcross, {10, 10}},  // a quarter turn clockwise
    };
    for (const auto& [flips, blueCorner] : cases) {
        TileMap& map = load({1, 1}, csv(std::to_string(flips | 3)));
        EXPECT_EQ(rig.colorAt(map.screenPositionOf({1, 1}) + blueCorner), kBlue) << flips;
        map.remove();
    }
}

TEST_F(TileMapTest, LeavesNoSeamAtAnOddScaleAcrossTheWrap) {
    TileMap& map = field({.wrap = {true, true}});
    map.camera().setBlockScale(27.3f);
    map.camera().moveBy({-3.37, 1.5});
    map.update();
    // The diagonal passes several edges between cells in both directions. As every cell is red,
    // any other colour is a gap.
    for (int x = 0; x < 120; ++x) ASSERT_EQ(rig.colorAt({x, x}), kRed) << x;
}

TEST_F(TileMapTest, AGlideIsLeftAloneAndStandsStillWhileFrozen) {
    TileMap& map = field();
    MapSprite& sprite = spriteOn(map, {5, 5});
    int arrivals = 0;
    sprite.glideTo(Cell{4, 5}, {.time = 200ms, .onArrival = [&] { ++arrivals; }});
    run(map, 5);
    EXPECT_EQ(sprite.cell(), (Cell{5, 5}));
    // A glide under way is not replaced by a new one, so this call has no effect and the sprite
    // still arrives at {4, 5}.
    sprite.glideTo(Cell{9, 9}, {100ms});
    run(map, 2);
    // The cell changes on the way and not on arrival: it is the old one after five updates and the
    // new one after seven.
    EXPECT_EQ(sprite.cell(), (Cell{4, 5}));

    map.frozen = true;
    run(map, 30);
    EXPECT_TRUE(sprite.isMoving());
    map.frozen = false;
    run(map, 5);
    // The glide takes 5 + 2 + 5 = 12 updates. The 30 while the map was frozen do not count.
    EXPECT_EQ(sprite.levelPosition(), map.grid().centreOf({4, 5}));
    EXPECT_EQ(arrivals, 1);
}

TEST_F(TileMapTest, AWalkTakesItsStepsTimeToWithinAFrameThoughNoStepIsWholeFrames) {
    constexpr int kSteps = 100;
    // What is left of a frame at the end of one step has to be passed on to the next. An error of
    // only 1ms in each step would grow to 100ms over 100 steps, while the test allows a single
    // frame for the whole walk.
    for (const Millis step : {Millis{176.4}, Millis{180.6}, Millis{294}, Millis{165}}) {
        // The walk is longer than the map, so it goes round: 100 steps are three rounds of 30
        // columns and 10 more.
        TileMap& map = field({.wrap = {.x = true}});
        MapSprite& walker = spriteOn(map, {1, 5});
        int frames = 0;
        for (int arrivals = 0; arrivals < kSteps; ++frames) {
            // As a walker is asked on every frame.
            walker.glideTo(walker.cell() + Cell{1, 0}, {.time = step, .onArrival = [&] { ++arrivals; }});
            map.update();
        }
        EXPECT_NEAR(frames * kFrameTime / 1ms, kSteps * step / 1ms, kFrameTime / 1ms) << step.count();
        map.remove();
    }
}

TEST_F(TileMapTest, GlidesShorterThanAFrameTakeOneAndLeaveNoDebt) {
    TileMap& map = field();
    MapSprite& sprite = spriteOn(map, {5, 5});
    for (int glide = 0; glide < 30; ++glide) {
        // Each of these leaves most of its frame unused. If that time were saved up over 30
        // glides, the long glide below would end far too early.
        sprite.glideTo(Cell{5 + glide % 2, 5}, {2ms});
        run(map, 1);
        ASSERT_FALSE(sprite.isMoving()) << glide;
    }
    sprite.glideTo(Cell{9, 5}, {310ms});
    run(map, 17);
    EXPECT_TRUE(sprite.isMoving());
    run(map, 2);
    EXPECT_FALSE(sprite.isMoving());
}

TEST_F(TileMapTest, AKnockReplacesAGlideWhoseArrivalThenNeverComes) {
    TileMap& map = field();
    MapSprite& sprite = spriteOn(map, {5, 5});
    std::string arrivals;
    sprite.glideTo(Cell{6, 5}, {.time = 200ms, .onArrival = [&] { arrivals += "step "; }});
    run(map, 3);
    // Without this the knock would be ignored, since a running glide is left alone.
    sprite.cancelGlide();
    sprite.glideTo(Cell{5, 8}, {.time = 100ms, .onArrival = [&] { arrivals += "knock"; }});
    run(map, 20);
    EXPECT_EQ(sprite.levelPosition(), map.grid().centreOf({5, 8}));
    EXPECT_EQ(arrivals, "knock");
}

TEST_F(TileMapTest, ACellOutsideTheMapIsEmptyOnTheAxesThatDoNotWrap) {
    TileMap& map = field({.wrap = {.x = true}});
    for (const Cell outside : {Cell{5, 0}, Cell{5, 21}, Cell{-40, -9999}, Cell{5, 9999}}) {
        // Setting a tile outside has to do nothing. The look at every cell below makes sure that
        // the number was not written somewhere else in the map.
        map.setTile(outside, 1, 2);
        EXPECT_EQ(map.tileAt(outside, 1), 0) << outside.x << "," << outside.y;
        EXPECT_TRUE(map.propertiesAt(outside, 1).empty());
    }
    map.grid().cells().forEach([&](Cell cell) { ASSERT_EQ(map.tileAt(cell, 1), 1); });
    map.setTile({0, 5}, 1, 2);
    // Columns wrap every 30, so column 0 is column 30, and column -29 is column 1, which was not
    // changed.
    EXPECT_EQ(map.tileAt({30, 5}, 1), 2);
    EXPECT_EQ(map.tileAt({-29, 5}, 1), 1);
}

TEST_F(TileMapTest, AnArrivalMayRemoveItsSprite) {
    TileMap& map = field();
    MapSprite& sprite = spriteOn(map, {5, 5});
    // With no time to take, the glide arrives in the first update, and the sprite is removed from
    // within its own callback.
    sprite.glideTo(Cell{6, 5}, {.time = 0ms, .onArrival = [&] { sprite.remove(); }});
    map.camera().follow(sprite);
    map.update();
    // Frees the sprite, so the second update shows that neither the map nor the camera following
    // it still uses it.
    stage.freeRemoved();
    map.update();
    EXPECT_EQ(map.spriteCount(), 0);
}

TEST_F(TileMapTest, ARunnerAndItsRiderCrossTheSeamWithoutAJump) {
    TileMap& map = field({.wrap = {.x = true}});
    MapSprite& runner = spriteOn(map, {28, 10});
    MapSprite& rider = spriteOn(map, {28, 10});
    const MapSprite& post = spriteOn(map, {2, 10});
    rider.rideOn(runner);
    map.camera().follow(runner, {160, 0});
    // Brings the positions up to date with the camera before the first of them is read.
    map.refresh();

    for (int frame = 0; frame < 60; ++frame) {
        const float before = post.screenPosition().x;
        // Ten frames a step, so that every frame covers the same distance.
        runner.glideTo(runner.cell() + Cell{1, 0}, {kFrameTime * 10});
        map.update();
        // A step of 40 units over ten frames is 4 a frame. The runner stays at 240 - 160 = 80
        // while the post slides left, also when the runner passes from column 30 to column 1.
        ASSERT_NEAR(post.screenPosition().x, before - 4, 0.01) << frame;
        ASSERT_NEAR(runner.screenPosition().x, 80, 0.01) << frame;
        ASSERT_NEAR(rider.screenPosition().x, 80, 0.01) << frame;
    }
    // Sixty frames are six steps, and 28 + 6 - 30 = 4.
    EXPECT_EQ(runner.cell(), (Cell{4, 10}));
}

TEST_F(TileMapTest, TheCameraKeepsToItsLimitsAtEveryZoom) {
    TileMap& map = field();
    map.camera().limitTo({{3, 2}, {28, 11}});
    // The place lies outside the limits, so the camera stops where the first allowed cell fills
    // the top left corner, with its centre at {20, 20}.
    map.camera().placeAt({0, 0});
    map.update();
    EXPECT_EQ(map.screenPositionOf({3, 2}), Vec2(20, 20));

    // Ten rows no longer fill the screen, so they lie in its middle.
    map.camera().zoomTo(0.5, {100ms});
    map.camera().glideTo(Cell{30, 20}, {50ms});
    run(map, 6);
    // At half size a cell measures 20. Ten rows take 200 of 320 units, which leaves 60 above them
    // and puts the first centre at 70. The 26 columns still fill the width, so the last one
    // touches the right edge, with its centre at 480 - 10 = 470.
    EXPECT_EQ(map.screenPositionOf({28, 2}), Vec2(470, 70));
}

TEST_F(TileMapTest, SpritesThatStandLowerAreInFront) {
    TileMap& map = field({.sortsSprites = true});
    MapSprite& first = spriteOn(map, {5, 5});
    MapSprite& second = spriteOn(map, {5, 5});
    first.moveBy({0, 8});
    map.update();
    // The list runs from back to front. At equal heights the sprite that was added first comes
    // first.
    EXPECT_THAT(map.spritesAt({5, 5}), testing::ElementsAre(&second, &first));
    first.moveBy({0, -8});
    map.update();
    EXPECT_THAT(map.spritesAt({5, 5}), testing::ElementsAre(&first, &second));
}

TEST_F(TileMapTest, SplicesWholeMapsAndColumns) {
    TileMap& map = load({3, 2}, csv("1,0,1,1,1,1"), {.wrap = {.x = true}});
    // Numbers in this file start at 11, so 12 and 13 stand for the tiles that the map calls 2 and
    // 3.
    write("area.tmx", {2, 2}, csv("12,13,0,13"), 11);
    const auto tiles = [&] {
        std::string all;
        // The cells are visited column by column, so the map reads "110111" at the start.
        map.grid().cells().forEach([&](Cell cell) { all += std::to_string(map.tileAt(cell, 1)); });
        return all;
    };

    map.splice("area.tmx", {.to = {1, 1}, .overwrite = false});
    // Without overwriting, only the empty cell {2, 1} takes its tile, which is 13 - 11 + 1 = 3.
    EXPECT_EQ(tiles(), "113111");
    map.splice("area.tmx", {.to = {4, 1}, .from = CellRange{{1, 1}, {1, 2}}});
    // Column 4 wraps to column 1. Overwriting is the default and covers empty cells too, so the 0
    // in the area's first column clears the cell below the 2.
    EXPECT_EQ(tiles(), "203111");
}

TEST_F(TileMapTest, AnimatesTiles) {
    TileMap& map = load({1, 1}, csv("4"));
    // The map's one cell is in the middle of the screen. Tile 4 shows the first picture of its
    // animation, red, and never its own white.
    EXPECT_EQ(rig.colorAt({240, 160}), kRed);
    run(map, 3);
    EXPECT_EQ(rig.colorAt({240, 160}), kGreen);
}

}  // namespace
}  // namespace tufflo::test

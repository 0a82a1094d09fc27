#pragma once

#include <array>
#include <string_view>

// The pictures of the prototypes. Most are files of their own, named from the asset folder.

namespace tufflo {

struct PictureFile {
    std::string_view file;
    int width;
    int height;
};

struct SwipePicture {
    /// Seen from above, facing up.
    static constexpr PictureFile figure{"_imgZFlk/boxman.png", 100, 67};
    static constexpr PictureFile sword{"_imgZFlk/sword.png", 31, 100};
    static constexpr PictureFile backdrop{"_imgZFlk/interface/protoBack.png", 380, 570};
};

/// What the test beds drop, drag and build their levels of.
struct TestBedPicture {
    static constexpr PictureFile crate{"crate.png", 90, 90};
    static constexpr PictureFile itemCrate{"item/crate.png", 90, 90};
    static constexpr PictureFile grass{"grass.png", 320, 72};
    static constexpr PictureFile drop{"_gfx/drop.png", 32, 32};
    static constexpr PictureFile plank{"_gfx/plank.png", 160, 24};
    static constexpr PictureFile wheel{"_gfx/wheel.png", 96, 96};
    static constexpr PictureFile bush{"_gfx/bush.png", 96, 64};
    static constexpr PictureFile cloud{"_gfx/cloud.png", 96, 48};

    static constexpr PictureFile buttonSheet{"_ui/btn.png", 480, 120};
    static constexpr int buttonWidth = 120;
    static constexpr int buttonHeight = 60;
    static constexpr int normalButton = 1;
    static constexpr int pressedButton = 8;
};

/// The layers of a landscape, each 320 wide. The description is JSON:
///
///     {"1": {"image": "bgset1.png", "sprites": {"bg0": {"x": 0, "y": 0, "width": 320, "height": 120}}}}
struct BackgroundSet {
    static constexpr std::string_view description = "bgset.pshs";

    struct Corner {
        int x;
        int y;
    };
    /// The hill of "bg1", about the sprite's centre: convex and clockwise.
    static constexpr std::array<Corner, 7> grassShape{
        {{-160, 10}, {-80, -24}, {0, -36}, {80, -24}, {160, 10}, {160, 50}, {-160, 50}}};
};

struct QuestPicture {
    static constexpr PictureFile directionPad{"_imgZH2/Dpad.png", 120, 120};
};

/// The quest's monkey. Each run faces right; the same frames counted back from the end of their row face
/// left.
struct QuestWalker {
    static constexpr PictureFile sheet{"_imgZH2/walker.png", 1024, 980};
    static constexpr int width = 64;
    static constexpr int height = 70;
    static constexpr int framesAcross = sheet.width / width;
    /// How far below the middle of a frame the ground is.
    static constexpr int footOffset = 16;

    struct Run {
        int first;
        int count;
    };
    static constexpr Run stand{1, 5};
    static constexpr Run walk{17, 8};
    static constexpr Run run{49, 4};
    static constexpr Run jump{65, 4};

    static constexpr int facingLeft(int frame) {
        return frame + framesAcross - 1 - 2 * ((frame - 1) % framesAcross);
    }
};

/// A block of tiles of the quest's tile set that is laid as a whole.
struct QuestPiece {
    static constexpr int tilesAcross = 8;

    int column;  ///< Of its first tile in the set, from 0.
    int row;
    int width = 1;
    int height = 1;

    /// The number, from 1, of the tile so far right and down in the piece.
    constexpr int tile(int right = 0, int down = 0) const {
        return (row + down) * tilesAcross + column + right + 1;
    }
};

/// The quest's tile set, for Tiled. Its tiles carry their `surfaces` and `surfaceData`. Level ground lies
/// half way down a tile, and every piece starts and ends at that height, so that any two join.
struct QuestTiles {
    static constexpr std::string_view tileSet = "_imgZH2/questTiles.tsx";
    static constexpr std::string_view map = "_imgZH2/quest.tmx";
    static constexpr int size = 128;
    static constexpr int groundLevel = size / 2;

    static constexpr QuestPiece flat{0, 2};
    static constexpr QuestPiece mound{2, 2, 2};
    static constexpr QuestPiece hollow{4, 2, 2};
    /// From the lower row to the upper one; the fall goes the other way.
    static constexpr QuestPiece rise{0, 0, 2, 2};
    static constexpr QuestPiece fall{2, 0, 2, 2};
    /// Where ground begins and ends. The lower tile is bare wall, and may be repeated downwards.
    static constexpr QuestPiece leftCliff{6, 0, 1, 2};
    static constexpr QuestPiece rightCliff{7, 0, 1, 2};
    /// A floating island and a rope bridge, both level. Their middle tile may be repeated or left out.
    static constexpr QuestPiece ledge{0, 3, 3};
    static constexpr QuestPiece bridge{3, 3, 3};

    // These have no surface. The last three stand at ground level, on a layer of their own.
    static constexpr QuestPiece soil{1, 2};
    static constexpr QuestPiece cloud{4, 0};
    static constexpr QuestPiece bush{6, 2};
    static constexpr QuestPiece rocks{6, 3};
    static constexpr QuestPiece palm{7, 2, 1, 2};
};

}  // namespace tufflo

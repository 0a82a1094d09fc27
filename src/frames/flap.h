#pragma once

#include <array>

#include "frames/sheet_frame.h"

// The pictures of the flap game: its titles and panels, what the flyer wears, and the worlds it flies
// through.

namespace tufflo {

/// Banners across the screen.
struct FlapTitle {
    static constexpr SheetName sheet{SheetPlace::interface, "_ttl"};

    static constexpr SheetFrame logo{sheet, 512, 128, 1};
    static constexpr SheetFrame getReady{sheet, 512, 64, 3};
    static constexpr SheetFrame gameOver{sheet, 512, 64, 4};
    static constexpr SheetFrame custom{sheet, 512, 64, 5};
    static constexpr SheetFrame leaderboard{sheet, 512, 64, 6};
};

/// The pieces of the menu and of the play screen.
struct FlapInterface {
    static constexpr SheetName sheet{SheetPlace::interface, "_frm"};

    static constexpr SheetFrame tapHint{sheet, 192, 192, 1};
    static constexpr SheetFrame fullVersionPicture{sheet, 192, 128, 2};
    static constexpr SheetFrame fullVersionButton{sheet, 128, 64, 11};
    static constexpr FrameRun difficulties{{sheet, 128, 32, 25}, 4};
    static constexpr SheetFrame plusBadge{sheet, 128, 32, 32};
    static constexpr SheetFrame gameOverPanel{sheet, 256, 256, 4};

    /// The shop's picture of each world.
    static constexpr FrameRun worldPictures{{{SheetPlace::interface, "_bgs1"}, 256, 128, 1}, 8};
    /// None, bronze, silver, gold, crystal.
    static constexpr FrameRun medals{{{SheetPlace::gameplay, "_itm"}, 96, 64, 36}, 5};
};

/// Where the game-over panel leaves room for what is printed on it.
struct FlapPanelLayout {
    /// The centre of a text or picture, measured from the centre of the panel's frame.
    struct Spot {
        float x;
        float y;
    };

    /// The painted board's edges; the rest of the frame is clear, for the title and the buttons.
    static constexpr float top = -104;
    static constexpr float bottom = 68;

    static constexpr Spot medalLabel{-54, -72};
    static constexpr Spot medal{-54, -22};
    static constexpr Spot scoreLabel{56, -78};
    static constexpr Spot score{56, -56};
    static constexpr Spot bestLabel{56, -28};
    static constexpr Spot best{56, -6};
    static constexpr Spot newLabel{92, -28};
    static constexpr Spot coins{-88, 34};  ///< the icon; the amount follows it
    static constexpr Spot gems{58, 34};
};

/// The items of one slot of the flyer. Every worn picture is centred on the flyer and turns about that point.
struct FlapSlotFrames {
    FrameRun worn;
    FrameRun icons;
};

/// What the flyer is made of.
struct FlapPart {
    static constexpr SheetName smallWorn{SheetPlace::gameplay, "_chr1"};
    static constexpr SheetName largeWorn{SheetPlace::gameplay, "_chr2"};
    static constexpr SheetName smallIcons{SheetPlace::gameplay, "_ichr1"};
    static constexpr SheetName largeIcons{SheetPlace::gameplay, "_ichr2"};

    static constexpr FlapSlotFrames headwear{{{largeWorn, 64, 64, 1}, 13}, {{largeIcons, 64, 64, 1}, 13}};
    static constexpr FlapSlotFrames arms{{{smallWorn, 48, 48, 71}, 8}, {{smallIcons, 48, 48, 71}, 8}};
    static constexpr FlapSlotFrames bodies{{{smallWorn, 48, 48, 1}, 10}, {{smallIcons, 48, 48, 1}, 10}};
    static constexpr FlapSlotFrames tails{{{smallWorn, 48, 48, 41}, 10}, {{smallIcons, 48, 48, 41}, 10}};
    static constexpr FlapSlotFrames wings{{{largeWorn, 64, 64, 33}, 16}, {{largeIcons, 64, 64, 33}, 16}};

    /// In the order of the shop's rows.
    static constexpr std::array slots{headwear, arms, bodies, tails, wings};
};

/// The two sheets of one world: its sky and pipe, and its strips, which repeat from left to right.
struct FlapWorldFrames {
    SheetName base;
    SheetName strips;

    constexpr SheetFrame sky() const { return {base, 448, 512, 1}; }
    /// Its mouth is at the top.
    constexpr SheetFrame pipe() const { return {base, 64, 512, 8}; }
    constexpr SheetFrame lowStrip(int number) const { return {strips, 512, 64, number}; }
    constexpr SheetFrame tallStrip(int number) const { return {strips, 512, 128, number}; }
    constexpr SheetFrame ground() const { return tallStrip(4); }
};

/// The eight worlds.
struct FlapWorld {
    static constexpr FlapWorldFrames jungle{{SheetPlace::world, "_bs1"}, {SheetPlace::world, "_bg1"}};
    static constexpr FlapWorldFrames beach{{SheetPlace::world, "_bs2"}, {SheetPlace::world, "_bg2"}};
    static constexpr FlapWorldFrames cave{{SheetPlace::world, "_bs3"}, {SheetPlace::world, "_bg3"}};
    static constexpr FlapWorldFrames snow{{SheetPlace::world, "_bs4"}, {SheetPlace::world, "_bg4"}};
    static constexpr FlapWorldFrames city{{SheetPlace::world, "_bs5"}, {SheetPlace::world, "_bg5"}};
    static constexpr FlapWorldFrames desert{{SheetPlace::world, "_bs6"}, {SheetPlace::world, "_bg6"}};
    static constexpr FlapWorldFrames sea{{SheetPlace::world, "_bs7"}, {SheetPlace::world, "_bg7"}};
    static constexpr FlapWorldFrames space{{SheetPlace::world, "_bs8"}, {SheetPlace::world, "_bg8"}};

    /// In the order of the shop's list.
    static constexpr std::array all{jungle, beach, cave, snow, city, desert, sea, space};
};

}  // namespace tufflo

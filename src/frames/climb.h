#pragma once

#include <array>

#include "frames/sheet_frame.h"

// The pictures of the tile-climb game. Climbers and tile styles count from 1 to `kChoices`, as they are
// stored.

namespace tufflo {

struct ClimbSheet {
    static constexpr SheetName titles{SheetPlace::interface, "_ttl"};
    static constexpr SheetName climbers{SheetPlace::gameplay, "_chr"};
    static constexpr SheetName tiles{SheetPlace::world, "_pp1"};
    static constexpr SheetName backdrop{SheetPlace::world, "_bg1"};
};

struct ClimbFrame {
    static constexpr int kChoices = 4;

    static constexpr SheetFrame logo{ClimbSheet::titles, 512, 128, 1};
    static constexpr SheetFrame leaderboardTitle{ClimbSheet::titles, 512, 64, 3};
    /// Both in the order of the modes: Classic, Arcade, Zen, Relay.
    static constexpr FrameRun boardLabels{{ClimbSheet::titles, 128, 64, 21}, 4};
    static constexpr FrameRun modeButtons{{ClimbSheet::titles, 256, 64, 13}, 4};

    static constexpr SheetFrame portrait(int climber) {
        return {ClimbSheet::climbers, 80, 80, 6 * climber - 5};
    }
    static constexpr FrameRun climbing(int climber) { return {portrait(climber) + 1, 3}; }
    static constexpr SheetFrame fallen(int climber) { return portrait(climber) + 4; }
    static constexpr SheetFrame resultPose(int climber) { return portrait(climber) + 5; }

    static constexpr FrameRun tapTiles(int style) { return {{ClimbSheet::tiles, 80, 80, 6 * style - 5}, 3}; }
    static constexpr FrameRun avoidTiles(int style) { return {tapTiles(style).first + 3, 2}; }
    static constexpr SheetFrame brokenTile(int style) { return tapTiles(style).first + 5; }
    /// The ground that a climb starts from, and the finish row.
    static constexpr FrameRun ledgeTiles{{ClimbSheet::tiles, 80, 80, 25}, 4};
    static constexpr SheetFrame selectorPlate{ClimbSheet::tiles, 80, 80, 29};
    static constexpr SheetFrame blankTile{ClimbSheet::tiles, 80, 80, 36};
    static constexpr SheetFrame headerStrip{ClimbSheet::tiles, 384, 80, 6};

    static constexpr SheetFrame backdrop{ClimbSheet::backdrop, 384, 512, 1};
    /// Drawn for the left edge of the screen, and seamless from top to bottom.
    static constexpr FrameRun sideColumns{{ClimbSheet::backdrop, 64, 512, 7}, 2};

    // Particles run down the last column of their sheets, so they are lists and not runs.

    static constexpr std::array<SheetFrame, 4> confetti{{{ClimbSheet::climbers, 32, 32, 16},
                                                         {ClimbSheet::climbers, 32, 32, 32},
                                                         {ClimbSheet::climbers, 32, 32, 48},
                                                         {ClimbSheet::climbers, 32, 32, 64}}};

    /// Kinds 1 to 4 burst from the tap tiles of those styles, kinds 5 to 8 from the broken tiles of styles 1
    /// to 4.
    static constexpr std::array<SheetFrame, 2> particles(int kind) {
        return {{{ClimbSheet::tiles, 32, 32, 32 * kind - 16}, {ClimbSheet::tiles, 32, 32, 32 * kind}}};
    }
};

}  // namespace tufflo

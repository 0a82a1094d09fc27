#pragma once

#include "frames/sheet_frame.h"

namespace tufflo {

/// The sheep games' logos, titles and tiles. Modes come in board order: Munch, Rescue, Parade, Chase, Jog,
/// Sprint, Bolt.
struct ParkInterface {
    static constexpr SheetName sheet{SheetPlace::interface, "_ui1"};
    static constexpr SheetName titleSheet{SheetPlace::interface, "_ui2"};
    static constexpr SheetName pickerSheet{SheetPlace::interface, "_ui3"};

    static constexpr SheetFrame familyLogo{sheet, 256, 64, 1};
    /// White, pink, blue: by `APP_PLUS`.
    static constexpr FrameRun editionBadges{{sheet, 64, 64, 5}, 3};
    static constexpr SheetFrame whiteStoreTile{sheet, 128, 128, 10};
    static constexpr SheetFrame blueStoreTile{sheet, 128, 128, 11};
    static constexpr SheetFrame pinkStoreTile{sheet, 128, 128, 12};
    static constexpr SheetFrame swipeHint{sheet, 128, 128, 15};
    /// Lies under a store tile or a picker tile.
    static constexpr SheetFrame tileBacking{sheet, 128, 128, 16};
    static constexpr SheetFrame scrollHint{sheet, 64, 128, 26};
    static constexpr SheetFrame lock{sheet, 64, 64, 49};

    static constexpr FrameRun modeTitles{{titleSheet, 256, 64, 1}, 7};
    static constexpr SheetFrame parkTitle{titleSheet, 256, 64, 16};

    static constexpr FrameRun modeTiles{{pickerSheet, 128, 128, 1}, 7};
    /// The tile after the last of `modeTiles`.
    static constexpr SheetFrame comingSoonTile{pickerSheet, 128, 128, 8};
};

}  // namespace tufflo

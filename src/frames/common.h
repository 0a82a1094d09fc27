#pragma once

#include <array>

#include "frames/sheet_frame.h"

// The frames that every game shares, whatever its theme.

namespace tufflo {

/// The pictures that promote the maker's other games. Slots and icons come in the order Hopper, Glido, Scalo,
/// Munch, Rescue, Parade, Chase, Jog; Sprint and Bolt follow, with an icon only.
struct Promotion {
    static constexpr SheetName firstPage{SheetPlace::common, "_ads1", 1024};
    static constexpr SheetName secondPage{SheetPlace::common, "_ads2", 1024};

    static constexpr FrameRun large{{firstPage, 320, 192, 1}, 8};
    static constexpr FrameRun banner{{firstPage, 320, 64, 28}, 8};

    static constexpr int iconCount = 10;
    using IconLoop = std::array<SheetFrame, 8>;

    /// The animated icon of a game, which counts from 0.
    static constexpr IconLoop icon(int game) {
        constexpr int kSprint = 8;
        constexpr int kBolt = 9;
        IconLoop loop{};
        for (int step = 0; step < 8; ++step) {
            // Sprint runs down the last column of the first page, which had no row left.
            loop[step] = game == kSprint ? SheetFrame{firstPage, 64, 64, 16 * (step + 1)}
                         : game == kBolt ? SheetFrame{secondPage, 64, 64, 193 + step}
                                         : SheetFrame{firstPage, 64, 64, 193 + 8 * game + step};
        }
        return loop;
    }
};

struct Credits {
    static constexpr SheetName sheet{SheetPlace::common, "_crd"};

    static constexpr SheetFrame picture{sheet, 320, 272, 1};
    static constexpr SheetFrame makerLogo{sheet, 128, 128, 4};
    static constexpr SheetFrame promotionCaption{sheet, 256, 64, 11};
};

/// What the older shop shows in place of the theme's frames.
struct CommonButton {
    static constexpr SheetName sheet{SheetPlace::common, "_btn"};

    static constexpr SheetFrame coin{sheet, 48, 48, 17};
    static constexpr SheetFrame gem{sheet, 48, 48, 18};
    static constexpr SheetFrame carouselWindow{sheet, 64, 64, 41};
    static constexpr SheetFrame notOwned{sheet, 32, 32, 255};
    static constexpr SheetFrame owned{sheet, 32, 32, 256};
};

}  // namespace tufflo

#pragma once

#include "frames/sheet_frame.h"

// The frames of a theme. Both themes, TFL and ZRB, have the same ones in the same places.

namespace tufflo {

struct ThemeButton {
    static constexpr SheetName sheet{SheetPlace::theme, "_btn"};

    static constexpr SheetFrame credits{sheet, 48, 48, 1};
    static constexpr SheetFrame next{sheet, 48, 48, 4};
    static constexpr SheetFrame help{sheet, 48, 48, 5};
    static constexpr SheetFrame settings{sheet, 48, 48, 6};
    static constexpr SheetFrame music{sheet, 48, 48, 7};
    static constexpr SheetFrame effects{sheet, 48, 48, 8};
    static constexpr SheetFrame rate{sheet, 48, 48, 9};
    static constexpr SheetFrame muteMark{sheet, 48, 48, 10};
    static constexpr SheetFrame debugResult{sheet, 48, 48, 15};
    static constexpr SheetFrame moreGames{sheet, 48, 48, 16};
    static constexpr SheetFrame coin{sheet, 48, 48, 17};
    static constexpr SheetFrame gem{sheet, 48, 48, 18};
    static constexpr SheetFrame buy{sheet, 48, 48, 19};

    /// An arrow, which serves as Menu, Back and Close.
    static constexpr SheetFrame back{sheet, 96, 48, 11};
    static constexpr SheetFrame retry{sheet, 96, 48, 12};
    static constexpr SheetFrame randomWide{sheet, 96, 48, 13};
    static constexpr SheetFrame rateWide{sheet, 96, 48, 14};
    static constexpr SheetFrame onlineBoard{sheet, 96, 48, 15};
    static constexpr SheetFrame share{sheet, 128, 48, 13};
    static constexpr SheetFrame support{sheet, 96, 24, 45};
    static constexpr SheetFrame suggestions{sheet, 96, 24, 50};

    static constexpr SheetFrame resume{sheet, 64, 64, 33};
    static constexpr SheetFrame restart{sheet, 64, 64, 34};
    static constexpr SheetFrame menu{sheet, 64, 64, 35};
    static constexpr SheetFrame sms{sheet, 64, 64, 37};
    static constexpr SheetFrame mail{sheet, 64, 64, 38};
    static constexpr SheetFrame facebook{sheet, 64, 64, 39};
    static constexpr SheetFrame twitter{sheet, 64, 64, 40};
    static constexpr SheetFrame weibo{sheet, 64, 64, 56};

    /// Shown stretched to 176 by 64.
    static constexpr SheetFrame carouselWindow{sheet, 64, 64, 41};
    static constexpr SheetFrame emptyIconSlot{sheet, 64, 64, 42};
    /// Clear in the middle, where an animated icon shows through.
    static constexpr SheetFrame iconFrame{sheet, 64, 64, 43};
    static constexpr SheetFrame friendPlaceholder{sheet, 64, 64, 45};
    static constexpr SheetFrame allFriendsPassed{sheet, 64, 64, 46};

    static constexpr SheetFrame play{sheet, 112, 96, 17};
    static constexpr SheetFrame random{sheet, 112, 96, 18};
    static constexpr SheetFrame leaderboard{sheet, 112, 96, 20};

    static constexpr SheetFrame pause{sheet, 32, 32, 241};
    static constexpr SheetFrame close{sheet, 32, 32, 242};
    static constexpr SheetFrame left{sheet, 32, 32, 243};
    static constexpr SheetFrame right{sheet, 32, 32, 244};
    static constexpr SheetFrame down{sheet, 32, 32, 245};
    static constexpr SheetFrame up{sheet, 32, 32, 246};
    static constexpr SheetFrame notOwned{sheet, 32, 32, 255};
    static constexpr SheetFrame owned{sheet, 32, 32, 256};
};

/// The widget theme's slider. Track and fill are whole bars of one length: show the fill up to the handle.
struct ThemeSlider {
    static constexpr SheetFrame track{ThemeButton::sheet, 210, 24, 17};
    static constexpr SheetFrame fill{ThemeButton::sheet, 210, 24, 19};
    static constexpr SheetFrame handle{ThemeButton::sheet, 32, 32, 104};
};

struct ThemeFrame {
    static constexpr SheetName sheet{SheetPlace::theme, "_frm1"};
    static constexpr SheetName shareSheet{SheetPlace::theme, "_frm2"};

    static constexpr SheetFrame panel{sheet, 384, 320, 1};
    /// Turned on its side, it is the reward card.
    static constexpr SheetFrame sideMenu{sheet, 128, 320, 4};
    static constexpr SheetFrame barAbove{sheet, 512, 16, 21};
    static constexpr SheetFrame barBelow{sheet, 512, 16, 22};
    static constexpr SheetFrame sharePanel{shareSheet, 256, 256, 1};
};

}  // namespace tufflo

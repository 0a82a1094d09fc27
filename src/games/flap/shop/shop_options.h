#pragma once

#include "frames/common.h"
#include "frames/theme.h"
#include "state/economy.h"

namespace tufflo::flap {

/// All in which the older shop, which is kept among the prototypes, differs from the game's own.
struct ShopOptions {
    SheetFrame window = ThemeButton::carouselWindow;
    SheetFrame coin = ThemeButton::coin;
    SheetFrame gem = ThemeButton::gem;
    SheetFrame owned = ThemeButton::owned;
    SheetFrame notOwned = ThemeButton::notOwned;
    bool editionLimits = true;
    bool popupAd = true;
    bool sounds = true;  ///< other than the buttons' click

    constexpr SheetFrame icon(Currency currency) const { return currency == Currency::coin ? coin : gem; }

    static constexpr ShopOptions older() {
        return {.window = CommonButton::carouselWindow,
                .coin = CommonButton::coin,
                .gem = CommonButton::gem,
                .owned = CommonButton::owned,
                .notOwned = CommonButton::notOwned,
                .editionLimits = false,
                .popupAd = false,
                .sounds = false};
    }
};

}  // namespace tufflo::flap

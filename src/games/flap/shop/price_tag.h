#pragma once

#include "engine/display/group.h"
#include "engine/display/text.h"
#include "games/flap/rules/shop.h"
#include "games/flap/shop/shop_options.h"
#include "kit/sheet_button.h"

namespace tufflo::flap {

/// Tells what the item on show in one slot is to the player: ticked as owned, or locked, with its price and a
/// button to buy it. It starts ticked.
class PriceTag : public Group {
public:
    struct Places {
        Vec2 marker;
        Vec2 button;  ///< the price stands to its left
    };

    PriceTag(Stage& stage, Kit& kit, const ShopOptions& options, const Places& places,
             SheetButton::Action buy);

    void show(const PartRecord& item, Shop::Standing standing);

private:
    Kit& kit_;
    const ShopOptions& options_;
    Image& marker_;
    Group& offer_;
    Image& currency_;
    Text& price_;
};

}  // namespace tufflo::flap

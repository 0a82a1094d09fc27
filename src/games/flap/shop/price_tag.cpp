/*
 * Shows an item's state with a marker and an offer group. Currency, price and button share that
 * group, so one visibility flag governs them all. The options are held by reference and must
 * outlive the tag.
 */
#include "games/flap/shop/price_tag.h"

#include "kit/builders.h"

namespace tufflo::flap {
namespace {

constexpr float kIconScale = 0.75f;
constexpr Vec2 kCurrencyPlace{-94, 0};
constexpr Vec2 kPricePlace{-51, 0};

}  // namespace

PriceTag::PriceTag(Stage& stage, Kit& kit, const ShopOptions& options, const Places& places,
                   SheetButton::Action buy)
    : Group(stage),
      kit_(kit),
      options_(options),
      marker_(genImageKBL(kit, *this, options.owned, places.marker)),
      offer_(addAt<Group>(places.button)),
      currency_(genImageKBL(kit, offer_, options.coin, kCurrencyPlace)),
      price_(addLabel(kit, offer_, "", 20, kPricePlace)) {
    marker_.setScale(kIconScale);
    currency_.setScale(kIconScale);
    genButtonKBL(kit, offer_, ThemeButton::buy, {}, std::move(buy));
    offer_.visible = false;
}

void PriceTag::show(const PartRecord& item, Shop::Standing standing) {
    // Currency and price are refreshed even while the offer is hidden, so they already fit the
    // item when it appears.
    currency_.setRegion(kit_.sheets.cut(options_.icon(item.costtype)));
    price_.setNumber(item.cost);
    offer_.visible = standing == Shop::Standing::forSale;
    // For an item that is not offered, the marker keeps its last picture.
    if (standing == Shop::Standing::notOffered) return;
    marker_.setRegion(
        kit_.sheets.cut(standing == Shop::Standing::owned ? options_.owned : options_.notOwned));
}

}  // namespace tufflo::flap

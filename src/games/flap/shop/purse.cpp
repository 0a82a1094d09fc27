/*
 * Shows one currency's balance beside its icon, with a second text in the same place for the price
 * just paid. The wallet is read by reference, while the number on show is a copy that `countDown`
 * lowers in steps.
 */
#include "games/flap/shop/purse.h"

#include "kit/builders.h"
#include "kit/sheet_button.h"

namespace tufflo::flap {
namespace {

constexpr Vec2 kAmountPlace{20, 0};
constexpr float kTextSize = 20;
constexpr float kFloatHeight = 80;
constexpr Millis kFloatTimePerUnit = 3ms;
constexpr Millis kShortestFloat = 500ms;

}  // namespace

Purse::Purse(Stage& stage, Kit& kit, Currency currency, const SheetFrame& icon)
    : Group(stage),
      actual_(kit.ggs.cur_currency[currency]),
      shown_(actual_),
      amount_(addLabel(kit, *this, std::to_string(shown_), kTextSize, kAmountPlace)),
      spent_(addLabel(kit, *this, "", kTextSize, kAmountPlace)) {
    genImageKBL(kit, *this, icon).setScale(0.75f);
    amount_.anchor.x = spent_.anchor.x = 0;
    spent_.setFill(convertRGB(255, 120, 110));
}

void Purse::announce(int cost) {
    floating_.cancel();
    spent_.setNumber(-cost);
    spent_.position = kAmountPlace;
    spent_.alpha = 1;
    // The float lasts 3 ms per unit but at least half a second: a cost of 300 takes 900 ms, one of
    // 100 takes 500 ms.
    floating_ = spent_.tween(
        {.time = std::max(cost * kFloatTimePerUnit, kShortestFloat), .y = -kFloatHeight, .alpha = 0});
}

bool Purse::countDown(int step) {
    if (shown_ <= actual_) return false;
    shown_ -= step;
    amount_.setNumber(shown_);
    return true;
}

}  // namespace tufflo::flap

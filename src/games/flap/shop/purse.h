#pragma once

#include "engine/display/text.h"
#include "kit/kit.h"

namespace tufflo::flap {

/// How much the player has of one currency. The number shown runs down to the wallet's after a purchase.
class Purse : public Group {
public:
    Purse(Stage& stage, Kit& kit, Currency currency, const SheetFrame& icon);

    /// Lets the price that was paid float up and away.
    void announce(int cost);
    /// One frame of the countdown. Answers whether there was anything left to count.
    bool countDown(int step);

private:
    const int& actual_;
    int shown_;
    Text& amount_;
    Text& spent_;
    Subscription floating_;
};

}  // namespace tufflo::flap

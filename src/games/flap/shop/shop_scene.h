#pragma once

#include "games/common/game_scene.h"
#include "games/flap/shop/price_tag.h"
#include "games/flap/shop/purse.h"

namespace tufflo::flap {

/// Where a game starts: the player dresses the flyer from five carousels, picks a world, and buys what is not
/// yet owned. Its only way out is Play.
class ShopScene : public GameScene {
public:
    ShopScene(Stage& stage, GameFamily& family, const ShopOptions& options = {});

    void willShow() override;
    void didShow() override;

private:
    void addWorldPicker(const Rect& area);
    void addPartRow(int slot, const Rect& area);
    void addPriceTag(int slot, const PriceTag::Places& places);
    void addBottomBar(const Rect& area);

    bool browse(int slot, int steps);
    void buy(int slot);
    void refreshTag(int slot);
    void countDown();
    void sound(SoundName name);

    const ShopOptions options_;
    Shop shop_;
    PerSlot<PriceTag*> tags_{};
    Purse* coins_ = nullptr;
    Purse* gems_ = nullptr;
    Subscription countdown_;
    int countedFrames_ = 0;
};

}  // namespace tufflo::flap

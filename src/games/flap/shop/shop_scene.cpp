/*
 * Lays out the shop and ties its controls to one `Shop`, which knows what each slot shows. Arrows
 * and carousels go through `browse`, price tags through `buy`, and both refresh the slot's tag, so
 * a tag must be in `tags_` before either runs. The purses are not told of a new balance: a
 * per-frame countdown, running from `didShow` until Play is pressed, finds the wallet lower and
 * follows it.
 */
#include "games/flap/shop/shop_scene.h"

#include "frames/flap.h"
#include "games/flap/backdrop.h"
#include "games/flap/flap_data.h"
#include "games/flap/shop/carousel.h"

namespace tufflo::flap {
namespace {

constexpr float kBottomBarHeight = 66;
constexpr float kWorldHeight = 128;
// On the shortest screens the rows close up, and the world's picture gives way too.
constexpr float kLeastRowHeight = 60;
constexpr float kGreatestRowHeight = 70;

// Once the finger has let go, the carousel rolls for a moment before it settles on an item.
constexpr Millis kBeforeSnap = 20ms;
constexpr Millis kSnapTime = 300ms;

constexpr int kCoinsPerFrame = 10;
constexpr int kGemsPerFrame = 1;
constexpr int kFramesPerClink = 3;

}  // namespace

ShopScene::ShopScene(Stage& stage, GameFamily& family, const ShopOptions& options)
    : GameScene(stage, family, SceneName::unrecorded),
      options_(options),
      shop_(settings, kit.ggs,
            {.editionLimits = options.editionLimits, .allOwned = kit.switches.isOn(DEBUG_ZG_AllPartsON)}) {
    if (options.popupAd) services.ads.showRandomPopupAd(AdRequest::show);
    newZGBG(kit, *this);

    const float barTop = screen.DB - kBottomBarHeight;
    const float rowHeight =
        std::clamp((barTop - screen.DT - kWorldHeight) / kPartSlots, kLeastRowHeight, kGreatestRowHeight);
    // The rows are stacked up from the bottom bar, so the world's picture gets whatever height is
    // left above them.
    Rect row = Rect::at({0, barTop - kPartSlots * rowHeight}, {screen.DCW, rowHeight});

    addWorldPicker({0, screen.DT, screen.DCW, row.top});
    for (int slot = 0; slot < kPartSlots; ++slot, row = row.moved({0, rowHeight})) addPartRow(slot, row);
    addBottomBar({0, barTop, screen.DCW, screen.DB});
}

void ShopScene::willShow() {
    services.ads.showRandomFullscreenAd(AdRequest::show);
}

void ShopScene::didShow() {
    countdown_ = everyFrame([this] { countDown(); });
}

void ShopScene::addWorldPicker(const Rect& area) {
    Sprite& picture = genImageKBL(kit, *this, FlapInterface::worldPictures, area.centre());
    // Shrinks the picture to fit a low area but never enlarges it: 96 units of height give a scale
    // of 0.75.
    picture.setScale(std::min(1.0f, area.height() / kWorldHeight));
    picture.setFrame(shop_.shown(kWorldSlot));

    const auto addArrow = [&](const SheetFrame& arrow, float x, int step) {
        // The handler outlives this call, so it copies `step`; `picture` refers to a sprite of the
        // scene, not to a local.
        genButtonKBL(kit, *this, arrow, {x, area.centre().y}, [this, &picture, step] {
            browse(kWorldSlot, step);
            picture.setFrame(shop_.shown(kWorldSlot));
        });
    };
    // Measured after scaling, so that the arrows and the price tag keep to the picture's real
    // edges.
    const Rect edges = picture.screenBounds();
    addArrow(ThemeButton::left, mix(area.left, edges.left, 0.53f), -1);
    addArrow(ThemeButton::right, mix(area.right, edges.right, 0.53f), 1);
    addPriceTag(kWorldSlot,
                {.marker = edges.bottomRight() - Vec2{12, 14}, .button = edges.bottomRight() - Vec2{56, 28}});
}

void ShopScene::addPartRow(int slot, const Rect& area) {
    const Rect window = Rect::around({area.left + 4 + Carousel::kSize.x / 2, area.centre().y},
                                     {Carousel::kSize.x, std::min(Carousel::kSize.y, area.height())});
    genImageKBL(kit, *this, options_.window, window.centre()).setSize(window.size());

    auto& carousel = addAt<Carousel>(window.centre());
    // Items count from 1 and icons from 0, so item 1 takes `icons[0]`.
    for (int item = 1; item <= shop_.count(slot); ++item) {
        carousel.addItem(kit.sheets.cut(FlapPart::slots[slot].icons[item - 1]), shop_.offers(slot, item));
    }
    carousel.centre(shop_.shown(slot));
    carousel.onBrowse = [this, &carousel, slot](int steps) {
        if (browse(slot, steps)) sound(Sfx::flippage1);
        // Runs even when `browse` refuses the move, so that the carousel comes back to the item
        // still shown.
        carousel.after(kBeforeSnap,
                       [this, &carousel, slot] { carousel.centre(shop_.shown(slot), kSnapTime); });
    };
    addPriceTag(
        slot, {.marker = window.bottomRight() - Vec2{10, 13}, .button = {area.right - 27, area.centre().y}});
}

void ShopScene::addPriceTag(int slot, const PriceTag::Places& places) {
    tags_[slot] = &add<PriceTag>(kit, options_, places, [this, slot] { buy(slot); });
}

void ShopScene::addBottomBar(const Rect& area) {
    const float y = area.centre().y;
    coins_ = &addAt<Purse>({area.left + 24, y}, kit, Currency::coin, options_.coin);
    gems_ = &addAt<Purse>({area.centre().x - 12, y}, kit, Currency::gem, options_.gem);
    genButtonKBL(kit, *this, ThemeButton::play, area.bottomRight() - Vec2{45, 37}, [this] {
        countdown_.cancel();
        kit.crossFadeTo(settings.scngp);
    }).setScale(0.75f);
}

bool ShopScene::browse(int slot, int steps) {
    const bool moved = shop_.browse(slot, steps);
    refreshTag(slot);
    return moved;
}

void ShopScene::buy(int slot) {
    // A refused purchase leaves the purses, the tag and the sound alone.
    if (!shop_.buy(slot)) return;
    const PartRecord& item = shop_.shownRecord(slot);
    (item.costtype == Currency::coin ? coins_ : gems_)->announce(item.cost);
    sound(Sfx::cash);
    refreshTag(slot);
}

void ShopScene::refreshTag(int slot) {
    tags_[slot]->show(shop_.shownRecord(slot), shop_.standing(slot));
}

void ShopScene::countDown() {
    ++countedFrames_;
    // The purse must be counted first: with the frame test in front, `&&` would let the coins run
    // down only on every third frame. As it is, 300 coins take 30 frames and clink ten times.
    if (coins_->countDown(kCoinsPerFrame) && countedFrames_ % kFramesPerClink == 0) sound(Sfx::coin);
    if (gems_->countDown(kGemsPerFrame)) sound(Sfx::gem);
}

void ShopScene::sound(SoundName name) {
    if (options_.sounds) kit.play(name);
}

}  // namespace tufflo::flap

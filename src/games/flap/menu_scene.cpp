/*
 * Builds the title screen in its constructor and leaves the title ads and the daily reward to
 * willShow(). Choices made here reach other scenes through the settings and the status store: the
 * difficulty goes into both, while a rating and its reward go into the store, which
 * GameScene::destroy() saves. The rating and difficulty handlers change nodes that are already on
 * the screen, so they hold references to them.
 */
#include "games/flap/menu_scene.h"

#include "frames/flap.h"
#include "frames/theme.h"
#include "games/flap/backdrop.h"
#include "games/flap/flap_data.h"
#include "games/flap/random_button.h"
#include "kit/builders.h"
#include "kit/daily_reward.h"
#include "kit/device_calls.h"
#include "kit/name_field.h"
#include "kit/store_pages.h"

namespace tufflo::flap {
namespace {

/// Between the leaderboard button and the corner of the screen.
constexpr float kCornerMargin = 4;

}  // namespace

MenuScene::MenuScene(Stage& stage, GameFamily& family) : GameScene(stage, family, SceneName::unrecorded) {
    // A tall screen has room to keep the name clear of the daily reward's title.
    const float drop = -screen.DT * 0.75f;
    newZGBG(kit, *this);
    addLogo({screen.DCX, 72 + screen.DT / 4});
    // With DT at -40, for example, drop is 30, so the name moves down from 162 to 192 while the
    // logo moves up from 72 to 62.
    addNameField(kit, *this, {screen.DCX, 162 + drop}, 32);
    addPlayButtons({screen.DCX, screen.DCY + drop});
    // At its full size the leaderboard button would lie under the full version's link.
    const bool linksFullVersion =
        !isPlus(kit.switches) && addFullVersionLink({screen.DCX - 6, screen.DB - 30});
    addBoardButton(linksFullVersion ? 0.75f : 1);
    if ((settings.showrate && kit.ggs.ratedone != 1) || kit.switches.isOn(DEBUG_ShowRate)) {
        // Cleared so that the next visit to the menu does not repeat the offer unless the flag is
        // set again; the debug switch overrides both conditions.
        settings.showrate = false;
        addRatingOffer({screen.DR - 49, screen.DB - 80});
    }
    kit.overlay.newUI(*this, OverlayMode::menu);
    watchMemory(kit, *this);
}

void MenuScene::willShow() {
    showTitleAds();
    checkDailyReward(kit);
}

void MenuScene::addLogo(Vec2 place) {
    genTitle(kit, *this, TitleKind::logo, place);
    if (!isPlus(kit.switches)) return;
    genImageKBL(kit, *this, FlapInterface::plusBadge, place + Vec2{92, 58});
}

void MenuScene::addPlayButtons(Vec2 centre) {
    const Vec2 aside{62, 0};
    addRandomButton(kit, *this, ThemeButton::random, centre - aside,
                    [this] { kit.crossFadeTo(settings.scngp); });
    genButtonKBL(kit, *this, ThemeButton::play, centre + aside, [this] { kit.crossFadeTo(settings.scnstt); });
    addDifficultyButton(centre + aside + Vec2{0, 66});
}

void MenuScene::addDifficultyButton(Vec2 place) {
    // The handler is empty at first because the real one needs the button, which exists only after
    // this call.
    SheetButton& button = genButtonKBL(kit, *this, kit.sheets.cut(FlapInterface::difficulties), place, [] {});
    const auto choose = [this, &button](int level) {
        settings.gpdfc = kit.ggs.cur_diffc = level;
        button.setFrame(level);
    };
    // The remainder wraps the last level round to the first: with 2 difficulties, 1 gives 1 % 2 +
    // 1 = 2, and 2 gives 2 % 2 + 1 = 1.
    button.touchEnded = [this, choose] { choose(settings.gpdfc % settings.gpdfcs + 1); };
    choose(kit.ggs.cur_diffc);
}

void MenuScene::addRatingOffer(Vec2 place) {
    const Reward reward = settings.rwd_rate;
    // The label belongs to the scene and not to the offer, so it is still there for the thanks
    // once the offer is removed.
    Text& label = addLabel(kit, *this, "Rate us!", 20, place - Vec2{0, 60});
    Group& offer = addAt<Group>(place);
    addLabel(kit, offer, std::to_string(reward.amount), 20, {-13, -37});
    const SheetFrame icon = reward.currency == Currency::coin ? ThemeButton::coin : ThemeButton::gem;
    genImageKBL(kit, offer, icon, {15, -37}).setScale(0.5f);

    genButtonKBL(kit, offer, ThemeButton::rateWide, {}, [this, &label, &offer, reward] {
        kit.ggs.ratedone = 1;
        rateApp(kit);
        kit.ggs.cur_currency[reward.currency] += reward.amount;
        label.setText("Thanks!");
        label.position = offer.position;
        // This comes last, since the offer holds the button whose handler is running and the label
        // has just taken its position.
        offer.remove();
    });
}

bool MenuScene::addFullVersionLink(Vec2 place) {
    if (settings.devplf == Platform::android) return false;
    genImageKBL(kit, *this, FlapInterface::fullVersionPicture, place - Vec2{0, 74}).setScale(0.75f);
    genButtonKBL(kit, *this, FlapInterface::fullVersionButton, place, [this] { openPaidEdition(kit, 0); });
    return true;
}

void MenuScene::addBoardButton(float scale) {
    const SheetFrame& frame = ThemeButton::leaderboard;
    const Vec2 corner{screen.DL + kCornerMargin, screen.DB - kCornerMargin};
    // Half the scaled size, with the height negative because y grows downwards, so that the
    // button's lower left corner keeps its margin at either scale.
    const Vec2 half = Vec2{static_cast<float>(frame.width), -static_cast<float>(frame.height)} * (scale / 2);
    genButtonKBL(kit, *this, frame, corner + half, [this] {
        kit.crossFadeTo(settings.scnldb);
    }).setScale(scale);
}

}  // namespace tufflo::flap

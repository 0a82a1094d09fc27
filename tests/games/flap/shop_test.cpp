/*
 * Drives the shop with taps, drags and the wheel and checks what is worn, paid, saved and offered.
 * A Shopper opens in the shop; spin drags one carousel and lets it settle, and centres tells
 * whether a given item came to rest in the middle. Items lie 64 units apart and are counted from
 * 1, so a drag of 5 * 64 from the first leads to the sixth. An owned item is worn once it is
 * centred; a locked one has to be bought.
 */
#include "games/flap/flap_driver.h"
#include "games/flap/rules/wardrobe.h"
#include "games/flap/shop/carousel.h"
#include "games/flap/shop/shop_scene.h"

namespace tufflo::test {
namespace {

constexpr int kHats = 0;
constexpr int kTails = 3;

class Shopper : public FlapDriver {
public:
    explicit Shopper(const BuildSwitches& switches = kFreeFlap) : FlapDriver(switches) {
        gotoScene(settings().scnshp);
    }

    /// Drags a carousel so many units to the left.
    void spin(int slot, float travel, int finger = 0) {
        // A different finger number lets this drag run while another touch is still held down.
        const Vec2 from = visible<flap::Carousel>().at(slot)->position;
        press(from, finger);
        moveTo(from - Vec2{travel, 0}, finger);
        lift(from - Vec2{travel, 0}, finger);
        runFor(400ms);
    }

    bool centres(int slot, int item) {
        const auto icons = imagesOf(FlapPart::slots[slot].icons[item - 1]);
        return !icons.empty() &&
               (icons[0]->toScreen() - visible<flap::Carousel>().at(slot)->position).length() < 0.01f;
    }
};

TEST(Shop, ADragMovesToTheNearestItemWithinTheList) {
    struct Case {
        float travel;
        int item;
        bool sounds;
    };
    Shopper game;
    // One game serves all rows, so each drag starts where the last one ended. From item 2, 190 /
    // 64 is 2.97 and goes three on to item 5. Half a step, 32, counts as a whole one in either
    // direction, and 2000 and -2000 stop at the ends, 13 and 1.
    for (const Case& each : {Case{31, 1, false},
                             {32, 2, true},
                             {190, 5, true},
                             {-32, 4, true},
                             {2000, 13, true},
                             {64, 13, false},
                             {-2000, 1, true}}) {
        game.sounds().played.clear();
        game.spin(kHats, each.travel);
        EXPECT_TRUE(game.centres(kHats, each.item)) << each.travel;
        // The flag stands for a count of 1 or 0: a drag across many items sounds once, one that
        // changes nothing not at all.
        EXPECT_EQ(game.sounds().count("sfx_flippage1"), each.sounds) << each.travel;
    }
    game.turnWheel(game.visible<flap::Carousel>().at(kHats)->position, 1);
    game.runFor(400ms);
    EXPECT_TRUE(game.centres(kHats, 2));
}

TEST(Shop, PurchasesOutfitWorldAndWalletSurviveARestart) {
    Shopper game;
    game.spin(kHats, 64);
    EXPECT_EQ(game.status().cur_chrset[kHats], 1) << "a locked item is not worn";
    EXPECT_TRUE(game.showsText("300"));
    game.tapButton(ThemeButton::right);
    EXPECT_EQ(game.settings().bgwld, 1) << "nor is a locked world flown in";

    game.tapButton(ThemeButton::buy);  // the hat's, which stands in front of the world's
    EXPECT_EQ(game.status().cur_chrset[kHats], 2);
    EXPECT_EQ(game.settings().bgwld, 1) << "buying a part leaves the world as it was";
    // The sum shown runs down from 1500, so ten frames give 1400, and the hat's 300 coins are gone
    // after thirty.
    game.step(10);
    EXPECT_TRUE(game.showsText("1400")) << "ten coins a frame";
    game.screenshot("flap-purchase");
    game.runFor(1s);
    EXPECT_TRUE(game.showsText("1200"));

    // The hat's button is gone now, so this buys the world: 1200 less 1050 leaves 150 coins. The
    // next tap moves on past it, so the checks below also show that looking further does not
    // change the world flown in.
    game.tapButton(ThemeButton::buy);
    game.tapButton(ThemeButton::right);
    game.tapButton(ThemeButton::play);
    game.awaitScene("_cls.ZG_gp");

    game.killAndRestart();
    EXPECT_EQ(game.status().cur_currency, (Money{150, 15}));
    game.startFlight();
    EXPECT_TRUE(game.shows(FlapWorld::beach.sky()));
    EXPECT_TRUE(game.shows(FlapPart::headwear.worn[1]));
    game.gotoScene(game.settings().scnshp);
    EXPECT_TRUE(game.centres(kHats, 2));
    EXPECT_TRUE(game.shows(FlapInterface::worldPictures[1]));
    EXPECT_FALSE(game.shows(ThemeButton::notOwned));
}

TEST(Shop, SellsOnlyWhatTheWalletCovers) {
    Shopper game;
    game.spin(kHats, 5 * 64);
    game.status().cur_currency.gems = 7;
    game.tapButton(ThemeButton::buy);
    EXPECT_EQ(game.status().cur_currency, (Money{1500, 7}));
    EXPECT_EQ(game.sounds().count("sfx_cash"), 0);

    game.status().cur_currency.gems = 8;
    game.tapButton(ThemeButton::buy);
    EXPECT_EQ(game.status().cur_currency, (Money{1500, 0}));
    EXPECT_EQ(game.status().cur_chrset[kHats], 6);
    EXPECT_FALSE(game.shows(ThemeButton::buy));
}

TEST(Shop, HoldingBuyWhileTheCarouselMovesBuysNothingThatIsNotForSale) {
    for (const auto& [what, slot, travel] :
         {std::tuple{"owned", kTails, 5 * 64}, {"beyond the offer", kHats, 5 * 64}}) {
        SCOPED_TRACE(what);
        Shopper game;
        // One step brings up an item that is for sale, so there is a buy button to hold.
        game.spin(slot, 64);
        const Vec2 buy = game.find(ThemeButton::buy).toScreen();
        game.press(buy);
        game.spin(slot, static_cast<float>(travel), 1);
        // Copied after the drag, since centring an owned item puts it on and so changes the status
        // without a purchase.
        const Status before = game.status();
        game.lift(buy);
        EXPECT_TRUE(game.status() == before);
        EXPECT_EQ(game.sounds().count("sfx_cash"), 0);
    }
}

TEST(Shop, TheFreeEditionOffersLessButWearsWhatIsOwned) {
    for (const BuildSwitches& edition :
         {kFreeFlap, kPlusFlap, BuildSwitches{.APP_MODE = "ZG", .APP_PLUS = 2}}) {
        // Only the value 1 lifts the limits here; 2 is held to those of the free edition.
        const bool plus = edition.APP_PLUS == 1;
        Shopper game(edition);
        game.spin(kTails, 6 * 64);
        EXPECT_EQ(game.status().cur_chrset[kTails], 7);
        game.spin(kTails, 64);
        EXPECT_EQ(game.shows(ThemeButton::buy), plus);
        EXPECT_EQ(game.find(FlapPart::tails.icons[7]).alpha, plus ? 1 : 0.5f);
        // Nine taps are more than there are worlds to pass, so the row stops at its end: the
        // eighth world in plus, the fifth otherwise.
        for (int press = 0; press < 9; ++press) game.tapButton(ThemeButton::right);
        EXPECT_TRUE(game.shows(FlapInterface::worldPictures[plus ? 7 : 4]));
    }
}

TEST(Shop, TheOlderShopKnowsNoEditionLimit) {
    Shopper game;
    GameFamily family(game.kit(), game.scene<GameScene>().services);
    game.engine().scenes.define("older", [&](Stage& stage) {
        return std::make_unique<flap::ShopScene>(stage, family, flap::ShopOptions::older());
    });
    game.gotoScene("older");
    game.spin(kHats, 6 * 64);
    EXPECT_TRUE(game.shows(CommonButton::notOwned));
    game.screenshot("flap-older-shop");
    game.tapButton(ThemeButton::buy);
    EXPECT_EQ(game.status().cur_chrset[kHats], 7);
}

TEST(RandomSetting, DrawsAmongWhatIsOwnedAndLeavesASlotThatOwnsNothing) {
    FlapDriver game(kFreeFlap);
    game.status().cur_chrset[kHats] = 3;
    game.status().cur_cprtset[kHats][0].unlock = false;

    std::set<Outfit> drawn;
    for (int draw = 0; draw < 30; ++draw) {
        flap::randomSetting(game.settings(), game.status(), game.engine().random, game.engine().console);
        drawn.insert(game.status().cur_chrset);
    }
    // The set is sorted, so tail 1 comes before tail 7. The hat stays at 3, which a reset to 1
    // would betray.
    EXPECT_THAT(drawn, testing::ElementsAre(Outfit{3, 1, 1, 1, 1, 1}, Outfit{3, 1, 1, 7, 1, 1}));
}

}  // namespace
}  // namespace tufflo::test

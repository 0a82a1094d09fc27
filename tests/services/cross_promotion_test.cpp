/*
 * Drives the in-house ads through the services, with no game scene on top, and checks what they
 * draw, how long they stay and which links their pictures open. The two helpers at the top
 * translate between rows of the settings and pictures on the screen, so that a picture can be
 * matched with the link of its own row. Tests advance time with runFor or step, and the checks on
 * either side of such a call bracket the moment at which an ad goes.
 */
#include <gmock/gmock.h>

#include <set>

#include "frames/common.h"
#include "services/services_rig.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// The rows, from 1, whose picture of this kind is on the screen.
std::vector<int> rowsShown(ServicesRig& rig, const FrameRun& pictures) {
    std::vector<int> rows;
    // Slots count pictures from 1, hence the minus one below. The row number advances even when a
    // picture is not shown and nothing is inserted, and a picture shown twice gives its row twice.
    for (int row = 1; const int slot : rig.kit.settings.ads_avlb) {
        rows.insert(rows.end(), rig.imagesOf(pictures[slot - 1]).size(), row++);
    }
    return rows;
}

Image& pictureOfRow(ServicesRig& rig, const FrameRun& pictures, int row) {
    // In the default build ads_avlb[4] is 6, so row 5 gives pictures[5]. The picture must be on
    // the screen, because find throws when there is none.
    return rig.find(pictures[rig.kit.settings.ads_avlb[row - 1] - 1]);
}

TEST(CrossPromotion, TheFirstFullscreenShowsThePromotedGameAndShieldsTheSceneUntilItIsGone) {
    ServicesRig rig;
    const int& touches = rig.countTouchesOnScene();
    const Settings& settings = rig.kit.settings;
    rig.services.kblcp.showAds(AdKind::fullscreen);
    EXPECT_FALSE(settings.ads_pmtapp);

    // The fifth row has the sixth picture, because the game's own is left out.
    rig.tap(rig.find(Promotion::large[5]));
    rig.tap(rig.find(Credits::makerLogo));
    EXPECT_THAT(rig.device().openedUrls, ElementsAre(settings.lnk_tadL[4].link, settings.lnk_hp));

    // Removing another kind of ad must leave the fullscreen one in place: its logo is looked up
    // again four seconds later.
    rig.services.kblcp.removeAds(AdKind::banner);
    rig.runFor(4000ms);
    // Halfway through its fade, at an even pace.
    EXPECT_NEAR(rig.find(Credits::makerLogo).parent()->alpha, 0.5, 0.02);
    // At 5.3 seconds the nearly faded ad must still keep touches from the scene; at 5.5 it must be
    // gone and let them through.
    rig.runFor(1300ms);
    rig.tap({5, 300});
    EXPECT_EQ(touches, 0);
    rig.runFor(200ms);
    EXPECT_THAT(rowsShown(rig, Promotion::large), IsEmpty());
    rig.tap({5, 300});
    EXPECT_GT(touches, 0);
}

TEST(CrossPromotion, TheAppWallShowsUpToFourDifferentGames) {
    for (const auto& [mode, count] : {std::pair{"TRsc", 4}, {"TFLPrk", 3}}) {
        ServicesRig rig({.APP_MODE = mode});
        rig.services.kblcp.showAds(AdKind::appwall);
        const std::vector<int> rows = rowsShown(rig, Promotion::banner);
        // The set drops repeats, so one game drawn twice would bring the count below the expected
        // number.
        EXPECT_EQ(std::set(rows.begin(), rows.end()).size(), count);
        for (const int row : rows) {
            rig.tap(pictureOfRow(rig, Promotion::banner, row));
            EXPECT_EQ(rig.device().openedUrls.back(), rig.kit.settings.lnk_tadL[row - 1].link);
        }
        rig.runFor(6300ms);
        EXPECT_EQ(rowsShown(rig, Promotion::banner), rows);
        rig.runFor(200ms);
        EXPECT_THAT(rowsShown(rig, Promotion::banner), IsEmpty());
    }
}

TEST(CrossPromotion, TheAppWallShrinksItsLogoOnlyInLandscape) {
    // Both modes get the same two shapes, so a difference in scale can come only from the mode.
    const struct {
        const char* mode;
        Vec2 shape;
        float scale;
    } cases[]{{"TRsc", {480, 320}, 0.65F},
              {"TRsc", {568, 320}, 0.65F},
              {"ZScl", {480, 320}, 1},
              {"ZScl", {568, 320}, 1}};
    for (const auto& [mode, shape, scale] : cases) {
        ServicesRig rig({.APP_MODE = mode}, {.screenShape = shape});
        rig.services.kblcp.showAds(AdKind::appwall);
        EXPECT_FLOAT_EQ(rig.find(Credits::makerLogo).screenBounds().width(), scale * Credits::makerLogo.width)
            << mode << " " << shape.x;
    }
}

TEST(CrossPromotion, ThePopupOpensAGameOnlyWhenThePlayerAgrees) {
    ServicesRig rig;
    // The opened addresses are not cleared between rounds, so the second number is a running
    // total: 0 after "Later", 1 after "Sure!".
    for (const auto& [button, opened] : {std::pair{"Later", 0}, {"Sure!", 1}}) {
        rig.services.kblcp.showAds(AdKind::popup);
        ASSERT_EQ(rig.device().alerts.size(), 1U);
        EXPECT_EQ(rig.device().alerts.front().title, "Want some more awesome game?");
        EXPECT_EQ(rig.device().alerts.front().message, "Then check this out!");
        rig.device().answerAlert(button);
        EXPECT_EQ(rig.device().openedUrls.size(), opened);
    }
}

class InHouseBanner : public testing::Test, public ServicesRig {
protected:
    InHouseBanner() {
        ads.init();
        // The banner's age is counted by these calls, one a frame; without them it would not be
        // replaced.
        stage().onFrame.listen(stage().root(), [this] { ads.reloadBanner(); });
        show(AdProvider::kblcp);
    }

    void show(AdProvider provider) {
        // With a single provider in the list the random choice is settled. The list is then
        // changed to iads, so that a later replacement can be told from the banner shown here.
        ads.providers.tBannerProviders = {provider};
        ads.showRandomBannerAd(BannerPosition::bottom);
        ads.providers.tBannerProviders = {AdProvider::iads};
        device().ads.calls.clear();
    }
    std::size_t banners() { return rowsShown(*this, Promotion::banner).size(); }

    AdMediation& ads = services.ads;
};

TEST_F(InHouseBanner, GivesWayToANewOneAtItsPlaceOnThe361stFrame) {
    step(360);
    ASSERT_EQ(banners(), 1);
    EXPECT_EQ(pictureOfRow(*this, Promotion::banner, rowsShown(*this, Promotion::banner)[0]).position.y, 296);
    step();
    EXPECT_EQ(banners(), 0);
    // Another 800 frames, and still a single call: the replacement from iads is not itself
    // replaced by this reload.
    step(800);
    EXPECT_THAT(device().ads.calls, ElementsAre("iads banner at 0,100319 every 50 s"));
}

TEST_F(InHouseBanner, IsNotReplacedOnceItHasBeenRemoved) {
    ads.removeBannerAd();
    ads.removeBannerAd();
    // 400 frames go past the 361st, where a banner that was still up would have been replaced.
    step(400);
    EXPECT_EQ(banners(), 0);
    EXPECT_THAT(device().ads.calls, IsEmpty());
}

TEST_F(InHouseBanner, DoesNotStayForGoodUnderALaterOne) {
    show(AdProvider::kblcp);
    EXPECT_EQ(banners(), 1);
    show(AdProvider::admob);
    step(361);
    EXPECT_EQ(banners(), 0);
}

TEST(CrossPromotion, FitsEveryScreenWithoutOverlaps) {
    const std::pair<AdKind, const char*> kinds[]{
        {AdKind::fullscreen, "promotion"}, {AdKind::appwall, "app-wall"}, {AdKind::banner, "banner"}};
    for (const char* mode : {"TRsc", "ZScl"}) {
        for (const Vec2 shape : {Vec2{480, 320}, {568, 320}, {1024, 768}}) {
            ServicesRig rig({.APP_MODE = mode}, {.screenShape = shape});
            rig.stage().background = {0.45F, 0.7F, 0.35F};
            for (const auto& [kind, name] : kinds) {
                rig.services.kblcp.showAds(kind);
                const std::string shot = fmt::format("{}-{}-{}", name, mode, shape.x);
                rig.screenshot(shot);
                std::vector<Rect> taken;
                for (const Image* image : rig.visible<Image>()) {
                    // The frames have clear margins.
                    const Rect area = image->screenBounds().grown(-3);
                    // An area cut by the edge of the screen would be smaller than the whole, so
                    // equal sizes mean that the picture lies fully inside.
                    EXPECT_EQ(area.intersected(rig.screen().visible()).size(), area.size()) << shot;
                    for (const Rect& other : taken) EXPECT_FALSE(area.overlaps(other)) << shot;
                    taken.push_back(area);
                }
                rig.services.kblcp.removeAds(kind);
            }
        }
    }
}

}  // namespace
}  // namespace tufflo::test

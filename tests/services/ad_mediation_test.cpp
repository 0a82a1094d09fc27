/*
 * Drives the ad mediation on a rig whose ad libraries note each call as a line of text, and
 * compares those lines. Requests go through showRandom... calls, and outcomeOf() reduces what came
 * of one to a single word, which expectShares() counts over many draws. Where a test needs a
 * certain network, it replaces the list that is drawn from by one with a single entry. Notes pile
 * up until takeCalls() fetches them, so tests drop those from the start-up before they look.
 */
#include <gmock/gmock.h>

#include <map>

#include "services/services_rig.h"

namespace tufflo::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;
using enum AdProvider;
using enum AdRequest;

/// What the ad libraries have been asked since the last look.
Calls takeCalls(Rig& rig) {
    // Leaves an empty list behind, so the next look sees only newer calls.
    return std::exchange(rig.device().ads.calls, {});
}

/// The first word of what a request led to, which is the network's name.
std::string outcomeOf(ServicesRig& rig, const std::function<void()>& request) {
    // kblcp shows itself as a new node on the stage and not as a library call, so the nodes are
    // counted before and after. A library call outweighs that, and of several the last one counts:
    // "playhaven purchased 1 of hat" gives "playhaven".
    takeCalls(rig);
    const std::size_t nodes = rig.stage().root().children().size();
    request();
    std::string outcome = rig.stage().root().children().size() > nodes ? "kblcp" : "nothing";
    for (const std::string& call : takeCalls(rig)) outcome = call.substr(0, call.find(' '));
    // Takes the nodes away again, or they would pile up on the stage from draw to draw.
    rig.services.kblcp.removeAds(AdKind::fullscreen);
    rig.services.kblcp.removeAds(AdKind::banner);
    return outcome;
}

using Shares = std::map<std::string, double>;

// Over 3000 draws a share strays by at most about 0.009 as its standard deviation, so 0.025 leaves
// room for chance. Comparing the sizes catches an outcome that nobody expected, and one that never
// came.
void expectShares(ServicesRig& rig, const std::function<void()>& request, const Shares& expected) {
    constexpr int kDraws = 3000;
    Shares seen;
    for (int draw = 0; draw < kDraws; ++draw) seen[outcomeOf(rig, request)] += 1.0 / kDraws;
    EXPECT_EQ(seen.size(), expected.size());
    for (const auto& [outcome, share] : expected) EXPECT_NEAR(seen[outcome], share, 0.025) << outcome;
}

TEST(AdMediation, StartsTheNetworksOfItsPlatformWithTheirIdentifiers) {
    ServicesRig iPhone;
    iPhone.services.ads.init();
    const AdMobUnits& units = iPhone.kit.switches.adMobUnits();
    const Calls started = takeCalls(iPhone);
    EXPECT_THAT(started, ElementsAre("revmob start", "admob start for " + units.Ads_adMob_ID_Banner,
                                     "admob start for " + units.Ads_adMob_ID_Insterstitial, "playhaven start",
                                     "iads start for " + iPhone.kit.switches.APPID_iOS()));
    EXPECT_EQ(iPhone.device().ads.playHaven.options.closeButton, "");

    // Any other platform starts what an iPhone does, but PlayHaven brings its own close button there.
    ServicesRig desktop({}, {.platform = Platform::gnuLinux});
    desktop.services.ads.init();
    EXPECT_EQ(takeCalls(desktop), started);
    const PlayHaven::Options& options = desktop.device().ads.playHaven.options;
    EXPECT_EQ(options.closeButton, "_ast./b_cls.png");
    EXPECT_EQ(options.closeButtonTouched, "_ast./b_clst.png");
    EXPECT_EQ(options.optOut, false);

    ServicesRig android({}, {.platform = Platform::android});
    android.services.ads.init();
    EXPECT_THAT(takeCalls(android),
                ElementsAre("revmob start", "admob start for " + units.Ads_adMob_ID_Banner_Android,
                            "admob start for " + units.Ads_adMob_ID_Insterstitial_Android));
}

TEST(AdMediation, DrawsEachNetworkByItsWeight) {
    struct Case {
        Platform platform;
        Shares banners;
        Shares fullscreens;
    };
    // Each share is a weight over the sum of its list, here 10 + 1 + 1 = 12 for the iPhone's
    // banners. Fullscreen ads mix two lists by a chance: for PlayHaven .65 * 4 / 15 + .35 * 7 / 8
    // is about .48. On Android "nothing" is an outcome with its own share, about .30.
    const Case cases[]{
        {Platform::iPhone,
         {{"admob", 10 / 12.}, {"iads", 1 / 12.}, {"kblcp", 1 / 12.}},
         {{"admob", .65 * 10 / 15},
          {"playhaven", .65 * 4 / 15 + .35 * 7 / 8},
          {"kblcp", .65 / 15 + .35 / 8}}},
        {Platform::android,
         {{"admob", 10 / 11.}, {"kblcp", 1 / 11.}},
         {{"admob", .8 * 10 / 13}, {"nothing", .8 * 2 / 13 + .2 * 7 / 8}, {"kblcp", .8 / 13 + .2 / 8}}},
    };
    for (const auto& [platform, banners, fullscreens] : cases) {
        SCOPED_TRACE(nameOf(platform));
        ServicesRig rig({}, {.platform = platform});
        AdMediation& ads = rig.services.ads;
        ads.init();
        expectShares(
            rig, [&] { ads.showRandomBannerAd(); }, banners);
        // The pair keeps each show on an even count. With a show alone, half the draws would end
        // in nothing because of the thinning and not because of the weights.
        expectShares(
            rig, [&] { ads.showRandomFullscreenAd(cache), ads.showRandomFullscreenAd(show); }, fullscreens);
    }
}

TEST(AdMediation, AdMobCanBeLeftOutOfTheDrawsButIsStillStarted) {
    for (const Platform platform : {Platform::iPhone, Platform::android}) {
        for (const bool adMob : {false, true}) {
            // A weight is the number of times that a network stands in a list. Without AdMob its
            // ten entries are gone from both lists, while the list of networks to start still
            // names it once.
            const AdProviders providers(platform, {.ADS_AdmobON = adMob});
            const int weight = adMob ? 10 : 0;
            EXPECT_EQ(std::ranges::count(providers.tBannerProviders, admob), weight);
            EXPECT_EQ(std::ranges::count(providers.tFullscreenProviders, admob), weight);
            EXPECT_EQ(std::ranges::count(providers.tInitProviders, admob), 1);
            EXPECT_EQ(std::ranges::count(providers.tFullscreenProviders, kblcp), 1);
        }
    }
}

TEST(AdMediation, ThinsFullscreenAdsAndPopupsByCountingBothKindsOfCall) {
    ServicesRig rig;
    AdMediation& ads = rig.services.ads;
    ads.init();
    const auto fullscreen = [&](AdRequest request) {
        return outcomeOf(rig, [&] { ads.showRandomFullscreenAd(request); });
    };
    // A show gets through on every second call. The cache request is the third call and counts as
    // well: if it did not, the show after it would be the third and give nothing.
    EXPECT_EQ(fullscreen(show), "nothing");
    EXPECT_EQ(fullscreen(show), "playhaven");
    EXPECT_EQ(fullscreen(cache), "nothing");
    EXPECT_NE(fullscreen(show), "nothing");
    EXPECT_EQ(fullscreen(show), "nothing");

    ads.providers.tPopupProviders = {revmob};
    // Six calls of either kind stay silent and the seventh acts, whether it prepares or shows. The
    // second round carries on with the same mediation, so it covers calls 8 to 14.
    for (const auto& [seventh, call] :
         {std::pair{cache, "revmob prepare pop-up"}, {show, "revmob show pop-up"}}) {
        for (const AdRequest request : {show, cache, show, show, cache, show}) ads.showRandomPopupAd(request);
        EXPECT_THAT(takeCalls(rig), IsEmpty());
        ads.showRandomPopupAd(seventh);
        EXPECT_THAT(takeCalls(rig), ElementsAre(call));
    }
}

TEST(AdMediation, ShowsNothingUntilItIsStarted) {
    // With these two debug switches a started mediation is expected to answer both requests with
    // kblcp, so no chance is left in the outcome.
    ServicesRig rig({.DEBUG_ON = true, .debug = {DEBUG_AdsInernalOnly, DEBUG_ZeroAdsCount}});
    AdMediation& ads = rig.services.ads;
    const std::function<void()> requests[]{
        [&] { ads.showRandomBannerAd(); },
        [&] { ads.showRandomFullscreenAd(cache), ads.showFullscreenAd(); }};
    for (const auto& request : requests) EXPECT_EQ(outcomeOf(rig, request), "nothing");
    ads.showRandomPopupAd(show);
    EXPECT_THAT(rig.device().alerts, IsEmpty());

    ads.init();
    for (const auto& request : requests) EXPECT_EQ(outcomeOf(rig, request), "kblcp");
    // One call is enough for the popup here, where the thinned one above takes seven.
    ads.showRandomPopupAd(show);
    EXPECT_EQ(rig.device().alerts.size(), 1);
}

TEST(AdMediation, EachNetworkPlacesAndRemovesItsBanner) {
    struct Case {
        AdProvider provider;
        std::string top, bottom, removal;
    };
    // The beginnings of the placing calls are compared, as some go on with further details, but
    // the removal has to match in full. The screen is 480 by 320, so a bottom banner 50 high
    // begins at 270.
    const Case cases[]{
        {revmob, "revmob banner from 0,0 to 480,50", "revmob banner from 0,270 to 480,320",
         "revmob release banner"},
        {admob, "admob banner at 0,0 every 30 s for", "admob banner at 0,100319 every 30 s for",
         "hide banner"},
        {iads, "iads banner at 0,0 every 50 s", "iads banner at 0,100319 every 50 s", "hide banner"},
        {tapfortap, "tapfortap banner aligned 1,2", "tapfortap banner aligned 3,2",
         "tapfortap remove banner"},
    };
    ServicesRig rig;
    AdMediation& ads = rig.services.ads;
    for (const auto& [provider, top, bottom, removal] : cases) {
        // Starts this one network without init(), so no other can answer.
        ads.start(provider);
        ads.providers.tBannerProviders = {provider};
        takeCalls(rig);
        ads.showRandomBannerAd(BannerPosition::top);
        ads.showRandomBannerAd(BannerPosition::bottom);
        ads.removeBannerAd();
        EXPECT_THAT(takeCalls(rig), ElementsAre(StartsWith(top), StartsWith(bottom), removal));
    }

    // LeadBolt's banner is a web popup and leaves no note among the calls, so it is tested apart
    // from the others.
    ads.start(leadbolt);
    ads.providers.tBannerProviders = {leadbolt};
    ads.showRandomBannerAd(BannerPosition::bottom);
    // value() throws when there is no popup, which ends the test here instead of reading an empty
    // optional.
    const WebPopup banner = rig.device().webPopup.value();
    EXPECT_EQ(banner.area.top, 270);
    EXPECT_TRUE(std::filesystem::exists(banner.url.substr(std::string_view("file://").size())));
    // The banner's own page loads inside the popup, while any other address is refused there and
    // handed to openedUrls.
    EXPECT_TRUE(rig.device().browseTo(banner.url));
    EXPECT_FALSE(rig.device().browseTo("https://example.com/offer"));
    EXPECT_THAT(rig.device().openedUrls, ElementsAre("https://example.com/offer"));
    ads.removeBannerAd();
    EXPECT_FALSE(rig.device().webPopup);
}

TEST(AdMediation, APreloadedAdIsShownOnlyWhenItIsReady) {
    for (const AdProvider provider : {chartboost, tapfortap}) {
        ServicesRig rig;
        AdMediation& ads = rig.services.ads;
        ads.start(provider);
        ads.providers.tFullscreenProviders = ads.providers.tAppWallProviders = {provider};
        // Chances of 0 and 1 leave nothing to the draw: the first always asks for an interstitial,
        // the second for an app wall.
        for (const double appWallChance : {0.0, 1.0}) {
            ads.providers.appWallChance = appWallChance;
            for (const bool ready : {false, true}) {
                rig.device().ads.chartboost.ready = rig.device().ads.tapfortap.ready = ready;
                takeCalls(rig);
                ads.showRandomFullscreenAd(cache);
                ads.showRandomFullscreenAd(show);
                const auto call = [&](const char* verb) {
                    return fmt::format("{} {} {}", nameOf(provider), verb,
                                       appWallChance ? "app wall" : "interstitial");
                };
                EXPECT_THAT(takeCalls(rig), ElementsAre(call("prepare"), call(ready ? "show" : "prepare")));
            }
        }
    }
}

TEST(AdMediation, VideosPlayOnlyOnAPhone) {
    for (const Platform platform : {Platform::iPhone, Platform::gnuLinux}) {
        ServicesRig rig({}, {.platform = platform});
        rig.services.ads.start(vungle);
        rig.services.ads.showVideo();
        const bool phone = platform == Platform::iPhone;
        // Counts the one call that matters, so other notes do not disturb it. Off the phone two
        // alerts are expected from start() and showVideo() together.
        EXPECT_EQ(std::ranges::count(takeCalls(rig), "vungle interstitial with sound"), phone ? 1 : 0);
        EXPECT_EQ(rig.takeAlerts(), Calls(phone ? 0 : 2, "Error: Vungle is not support simulator!"));
    }
}

TEST(AdMediation, TakesOnlyWellFormedEventsFromPlayHaven) {
    ServicesRig rig;
    rig.services.ads.init();
    takeCalls(rig);
    // The function that the library calls for an event, so firing it stands for PlayHaven's
    // answer.
    const auto& fire = rig.device().ads.playHaven.fire;

    for (const char* status : {"unlockedReward", "shouldMakePurchase"}) {
        // An event without data must not throw; nothing further is asked of it here.
        fire({status});
        for (const char* data :
             {"<html>", "[]", "7", R"({"name": {}, "productIdentifier": "p", "quantity": "x"})"}) {
            // Cleared first, so that "ignored" can only come from the event that follows. The last
            // text serves both kinds: its name is no text for a reward, and its quantity no number
            // for a purchase.
            rig.console().clear();
            fire({status, data});
            EXPECT_TRUE(rig.printed("ignored")) << data;
        }
    }
    // A quantity may come as a number or as a numeral in quotes, and counts as 1 when a purchase
    // leaves it out. The lists below are exact, so they also show that none of the malformed
    // events led to an alert or a purchase.
    fire({"unlockedReward", R"({"name": "gold", "quantity": 3})"});
    fire({"shouldMakePurchase", R"({"productIdentifier": "hat"})"});
    fire({"shouldMakePurchase", R"({"productIdentifier": "boots", "quantity": "2"})"});
    EXPECT_THAT(rig.takeAlerts(), ElementsAre("Congratulations!: You got a free reward, 3 piece of gold!"));
    EXPECT_THAT(takeCalls(rig),
                ElementsAre("playhaven purchased 1 of hat", "playhaven purchased 2 of boots"));
}

}  // namespace
}  // namespace tufflo::test

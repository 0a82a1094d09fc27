/*
 * Adapts each advertising library to the common AdNetwork calls, so that the mediation need not
 * know which one it talks to. startAdNetwork picks the class for a provider, and its constructor
 * opens the session or initialises the library. Most classes share VendorNetwork, which keeps the
 * device, the screen and the configuration at hand. A call that a class does not override falls
 * back to AdNetwork, which shows nothing. The in-house network hands its requests to
 * CrossPromotion instead.
 */
#include "services/ads/ad_network.h"

#include "engine/device/ad_libraries.h"
#include "kit/kit.h"
#include "services/ads/cross_promotion.h"
#include "services/ads/play_haven_events.h"

namespace tufflo {
namespace {

constexpr Vec2 kBannerSize{320, 50};
using Format = PreloadedAds::Format;

/// What every network that has a library needs.
class VendorNetwork : public AdNetwork, public Owner {
public:
    // Most members are references into the kit, which must therefore outlive every network.
    explicit VendorNetwork(Kit& kit)
        : device_(kit.engine.device),
          console_(kit.engine.console),
          screen_(kit.screen),
          configuration_(kit.switches.configuration),
          libraries_(device_.adLibraries()) {}

protected:
    // Gives the upper edge of the banner. At the bottom it stands its own height of 50 above the
    // lower edge, so with DB at 480 it starts at 430.
    float bannerTop(BannerPosition position) const {
        return position == BannerPosition::top ? screen_.DT : screen_.DB - kBannerSize.y;
    }

    /// The platform pushes a banner that lies below the screen up to its lower edge.
    Vec2 platformBannerPlace(BannerPosition position) const {
        // The number has no meaning of its own; it only has to be larger than the banner's
        // possible distance from the edge.
        constexpr float kFarBelow = 99999;
        return {0, position == BannerPosition::top ? 0 : screen_.DB + kFarBelow};
    }

    Device& device_;
    const Console& console_;
    const ScreenMetrics& screen_;
    const Configuration& configuration_;
    // Must stay below device_: members are initialised in the order of their declaration, and this
    // one is obtained from the device.
    AdLibraries libraries_;
};

// When nothing is ready, this call shows no ad and only asks for one to be loaded, so that a later
// call can show it.
void showOrPrepare(PreloadedAds& library, Format format) {
    if (library.isReady(format)) {
        library.show(format);
    } else {
        library.prepare(format);
    }
}

// Banners and pop-ups are objects that the library creates and keeps. A pop-up takes two calls,
// cachePopup to create it and showPopup to show it, while a full-screen ad is asked for and shown
// in one.
class RevMobNetwork : public VendorNetwork {
public:
    explicit RevMobNetwork(Kit& kit) : VendorNetwork(kit) {
        libraries_.revMob.startSession(configuration_.Ads_RevMob_ID_Android,
                                       configuration_.Ads_RevMob_ID_Apple);
    }

    void showBanner(BannerPosition position) override {
        // As wide as the screen's DCW; only the height comes from kBannerSize.
        libraries_.revMob.createBanner(Rect::at({0, bannerTop(position)}, {screen_.DCW, kBannerSize.y}));
    }
    void removeBanner() override { libraries_.revMob.releaseBanner(); }
    void showFullscreen() override { libraries_.revMob.showFullscreen(); }
    void cachePopup() override { libraries_.revMob.createPopup(); }
    void showPopup() override { libraries_.revMob.showPopup(); }
};

class AdMobNetwork : public VendorNetwork {
public:
    explicit AdMobNetwork(Kit& kit) : VendorNetwork(kit) {
        const AdMobUnits& units = kit.switches.adMobUnits();
        // Every platform other than Android uses the units without a suffix.
        const bool android = device_.platform == Platform::android;
        bannerUnit_ = android ? units.Ads_adMob_ID_Banner_Android : units.Ads_adMob_ID_Banner;
        interstitialUnit_ =
            android ? units.Ads_adMob_ID_Insterstitial_Android : units.Ads_adMob_ID_Insterstitial;
        // Banner and interstitial have separate units, so the library is initialised once for
        // each, under the same name.
        libraries_.platform.init(kName, bannerUnit_);
        libraries_.platform.init(kName, interstitialUnit_);
    }

    void showBanner(BannerPosition position) override {
        libraries_.platform.showBanner(kName, {platformBannerPlace(position), kRefreshSeconds, bannerUnit_});
        console_.print("adMob Banner showed");
    }
    // The call names no network: it goes to the platform library, which the iads network uses as
    // well.
    void removeBanner() override { libraries_.platform.hideBanner(); }
    void showFullscreen() override {
        libraries_.platform.showInterstitial(kName, {.appId = interstitialUnit_});
        console_.print("adMob Interstitial showed");
    }

private:
    static constexpr std::string_view kName = "admob";
    static constexpr int kRefreshSeconds = 30;

    std::string bannerUnit_;
    std::string interstitialUnit_;
};

// Shares the platform library with AdMob but has a single identifier, the app's own, so its banner
// is asked for without a unit.
class IAdNetwork : public VendorNetwork {
public:
    explicit IAdNetwork(Kit& kit) : VendorNetwork(kit) {
        libraries_.platform.init(kName, kit.switches.APPID_iOS());
        console_.print("iads initiated");
    }

    void showBanner(BannerPosition position) override {
        libraries_.platform.showBanner(kName, {platformBannerPlace(position), kRefreshSeconds});
        console_.print("iads banner showed");
    }
    void removeBanner() override { libraries_.platform.hideBanner(); }

private:
    static constexpr std::string_view kName = "iads";
    static constexpr int kRefreshSeconds = 50;
};

class PlayHavenNetwork : public VendorNetwork {
public:
    explicit PlayHavenNetwork(Kit& kit) : VendorNetwork(kit) {
        PlayHaven::Options options{configuration_.Ads_Playhaven_Token, configuration_.Ads_Playhaven_Secret};
        // On an iPhone the library's own defaults for these three options are kept.
        if (device_.platform != Platform::iPhone) {
            options.closeButton = "_ast./b_cls.png";
            options.closeButtonTouched = "_ast./b_clst.png";
            options.optOut = false;
        }
        // The handler reads this network's device and console, so the network is passed along as
        // its owner.
        libraries_.playHaven.init(options, {*this, [this](const PlayHaven::Event& event) {
                                                handlePlayHavenEvent(event, device_, console_);
                                            }});
    }

    // Full-screen ads and app walls are the same request and differ only in the name of the
    // placement.
    void showFullscreen() override { libraries_.playHaven.contentRequest("show_interstitial"); }
    void showAppWall() override { libraries_.playHaven.contentRequest("more_games"); }
};

// Loads ads ahead of time. An interstitial is requested at the start, but an app wall is not:
// without cacheAppWall, the first showAppWall only begins to load one.
class ChartboostNetwork : public VendorNetwork {
public:
    explicit ChartboostNetwork(Kit& kit) : VendorNetwork(kit) {
        libraries_.chartboost.startSession(configuration_.Ads_Chartboost_ID,
                                           configuration_.Ads_Chartboost_Signature);
        // Comes after startSession, so that the request belongs to an open session.
        libraries_.chartboost.prepare(Format::interstitial);
    }

    void cacheFullscreen() override { libraries_.chartboost.prepare(Format::interstitial); }
    void showFullscreen() override { showOrPrepare(libraries_.chartboost, Format::interstitial); }
    void cacheAppWall() override { libraries_.chartboost.prepare(Format::appWall); }
    void showAppWall() override { showOrPrepare(libraries_.chartboost, Format::appWall); }
};

// Prepares and shows in the same way as Chartboost, and adds a banner.
class TapfortapNetwork : public VendorNetwork {
public:
    explicit TapfortapNetwork(Kit& kit) : VendorNetwork(kit) {
        libraries_.tapfortap.initialize(configuration_.Ads_TapforTap_Key);
        libraries_.tapfortap.prepare(Format::interstitial);
    }

    void showBanner(BannerPosition position) override {
        using Vertical = Tapfortap::Vertical;
        // The library places the banner by alignment, so no coordinates are worked out from the
        // screen.
        libraries_.tapfortap.createAdView(position == BannerPosition::top ? Vertical::top : Vertical::bottom,
                                          Tapfortap::Horizontal::center, {0, 0}, 1);
    }
    void removeBanner() override { libraries_.tapfortap.removeAdView(); }
    void cacheFullscreen() override { libraries_.tapfortap.prepare(Format::interstitial); }
    void showFullscreen() override { showOrPrepare(libraries_.tapfortap, Format::interstitial); }
    void cacheAppWall() override { libraries_.tapfortap.prepare(Format::appWall); }
    void showAppWall() override { showOrPrepare(libraries_.tapfortap, Format::appWall); }
};

class VungleNetwork : public VendorNetwork {
public:
    explicit VungleNetwork(Kit& kit) : VendorNetwork(kit) {
        // Here the library is left uninitialised and the player gets an alert instead.
        if (inSimulator() || device_.platform == Platform::mac) {
            refuse();
        } else {
            libraries_.platform.init(kName, configuration_.Ads_Vungle_ID);
        }
    }

    void showVideo() override {
        if (inSimulator()) {
            refuse();
        } else {
            // The video goes through the platform library's interstitial call, with sound turned
            // on.
            libraries_.platform.showInterstitial(kName, {.sound = true});
        }
        console_.print("Show Video Called");
    }

private:
    static constexpr std::string_view kName = "vungle";

    bool inSimulator() const { return device_.environment == Environment::simulator; }
    void refuse() { device_.showAlert({"Error", "Vungle is not support simulator!"}); }
};

/// Has no library: its banner is a web page.
class LeadboltNetwork : public VendorNetwork {
public:
    // The address is kept because it serves twice: to open the page, and to recognise it in
    // showLeadboltPage.
    explicit LeadboltNetwork(Kit& kit)
        : VendorNetwork(kit), page_("file://" + kit.engine.stage.assetFolder() + "/ads_lb_banner.html") {}

    void showBanner(BannerPosition position) override {
        // The filter is asked about each page the pop-up is about to load, which is how a tap on
        // the ad is noticed.
        device_.showWebPopup({.area = Rect::at({0, bannerTop(position)}, kBannerSize),
                              .url = page_,
                              .hasBackground = false,
                              .filter = {*this, [this](Navigation& next) { showLeadboltPage(next); }}});
        console_.print("leadbolt called");
    }
    void removeBanner() override { device_.cancelWebPopup(); }

private:
    /// What the ad links to would not fit the banner.
    void showLeadboltPage(Navigation& next) {
        // Only an exact match with the banner's page loads in place; any other address is refused
        // here and opened by the device.
        next.load = next.url == page_;
        if (!next.load) device_.openURL(next.url);
    }

    std::string page_;
};

// Needs no library, so it derives from AdNetwork directly. It holds only a reference to the
// promotion, which must outlive it.
class InHouseNetwork : public AdNetwork {
public:
    explicit InHouseNetwork(CrossPromotion& promotion) : promotion_(promotion) {}

    void showBanner(BannerPosition position) override { promotion_.showAds(AdKind::banner, position); }
    void removeBanner() override { promotion_.removeAds(AdKind::banner); }
    void showFullscreen() override { promotion_.showAds(AdKind::fullscreen); }
    void showAppWall() override { promotion_.showAds(AdKind::appwall); }
    void showPopup() override { promotion_.showAds(AdKind::popup); }

private:
    CrossPromotion& promotion_;
};

}  // namespace

// Creating the object is what starts the network, so each call opens a new session or initialises
// the library again. A value outside the enumeration gives null.
std::unique_ptr<AdNetwork> startAdNetwork(AdProvider provider, Kit& kit, CrossPromotion& promotion) {
    switch (provider) {
        case AdProvider::revmob: return std::make_unique<RevMobNetwork>(kit);
        case AdProvider::admob: return std::make_unique<AdMobNetwork>(kit);
        case AdProvider::playhaven: return std::make_unique<PlayHavenNetwork>(kit);
        case AdProvider::iads: return std::make_unique<IAdNetwork>(kit);
        case AdProvider::kblcp: return std::make_unique<InHouseNetwork>(promotion);
        case AdProvider::chartboost: return std::make_unique<ChartboostNetwork>(kit);
        case AdProvider::tapfortap: return std::make_unique<TapfortapNetwork>(kit);
        case AdProvider::vungle: return std::make_unique<VungleNetwork>(kit);
        case AdProvider::leadbolt: return std::make_unique<LeadboltNetwork>(kit);
    }
    return nullptr;
}

}  // namespace tufflo

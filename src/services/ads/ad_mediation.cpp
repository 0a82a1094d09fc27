/*
 * Chooses an ad network by chance and passes requests on to it, letting through only some of them.
 * Each random request raises a counter, and takeTurn decides whether it goes ahead. The provider
 * drawn is remembered, so that a later show or remove reaches the network that was asked before.
 * Networks are built by start, and until then calls go to an inert stand-by.
 */
#include "services/ads/ad_mediation.h"

#include "kit/kit.h"
#include "services/ads/cross_promotion.h"

namespace tufflo {
namespace {

constexpr double kBottomBannerChance = 0.5;

}  // namespace

// With a threshold of 2 every second call gets through, when nothing else resets the count; 0 and
// 1 both let every call through.
bool AdMediation::CallCounter::takeTurn() {
    if (calls < threshold) return false;
    calls = 0;
    return true;
}

AdMediation::AdMediation(Kit& kit, CrossPromotion& promotion)
    : providers(kit.engine.device.platform, kit.switches), kit_(kit), promotion_(promotion) {
    if (kit.switches.isOn(DEBUG_ZeroAdsCount))
        bannerCalls_ = fullscreenCalls_ = popupCalls_ = {.threshold = 0};
}

void AdMediation::init() {
    for (const AdProvider provider : providers.tInitProviders) start(provider);
}

void AdMediation::start(AdProvider provider) {
    started_[provider] = startAdNetwork(provider, kit_, promotion_);
}

void AdMediation::showRandomBannerAd(std::optional<BannerPosition> position) {
    ++bannerCalls_.calls;
    if (!bannerCalls_.takeTurn()) return;
    if (!position) {
        position = kit_.engine.random() <= kBottomBannerChance ? BannerPosition::bottom : BannerPosition::top;
    }
    showBannerAd(*position);
}

void AdMediation::showRandomFullscreenAd(AdRequest request) {
    // Caching counts too but never takes the turn: with the threshold of 2, one cache and then one
    // show displays an ad.
    ++fullscreenCalls_.calls;
    if (request == AdRequest::cache) {
        // Drawn only when caching, so that the show that follows addresses the network that has
        // the ad.
        drawFullscreen();
        awON_ ? cacheAppWall() : cacheFullscreenAd();
    } else if (fullscreenCalls_.takeTurn()) {
        awON_ ? showAppWall() : showFullscreenAd();
    }
}

void AdMediation::showRandomPopupAd(AdRequest request) {
    ++popupCalls_.calls;
    // Cache and show requests use up the same turn, so either one starts the count afresh.
    if (!popupCalls_.takeTurn()) return;
    popupProvider_ = kit_.engine.random.pick(providers.tPopupProviders);
    request == AdRequest::cache ? cachePopupAd() : showPopupAd();
}

void AdMediation::showBannerAd(BannerPosition position) {
    bannerProvider_ = kit_.engine.random.pick(providers.tBannerProviders);
    kit_.engine.console.print("BN provider: {}", nameOf(bannerProvider_));
    network(bannerProvider_).showBanner(position);
    if (bannerProvider_ == AdProvider::revmob) currentBanner_ = true;
}

void AdMediation::removeBannerAd() {
    // One call takes down one banner: RevMob's while its flag is set, otherwise that of the
    // network drawn last.
    if (std::exchange(currentBanner_, false)) {
        network(AdProvider::revmob).removeBanner();
    } else if (bannerProvider_ != AdProvider::revmob) {
        network(bannerProvider_).removeBanner();
    }
}

void AdMediation::reloadBanner() {
    Settings& settings = kit_.settings;
    if (!settings.ads_rldbn) return;
    // Counts calls: from 2, two calls only count down and the third replaces the banner.
    if (settings.ads_cntrldbn > 0) {
        --settings.ads_cntrldbn;
        return;
    }
    settings.ads_rldbn = false;
    settings.ads_cntrldbn = settings.ads_cdrldbn;
    // Had another network been drawn meanwhile, the in-house banner would otherwise stay for good.
    promotion_.removeAds(AdKind::banner);
    removeBannerAd();
    showRandomBannerAd(settings.ads_posbn);
}

void AdMediation::showFullscreenAd(std::optional<AdProvider> provider) {
    kit_.engine.console.print("FS provider: {}", nameOf(fullscreenProvider_));
    // A provider given by the caller is used for this call only and does not change the one drawn.
    network(provider.value_or(fullscreenProvider_)).showFullscreen();
}

AdNetwork& AdMediation::network(AdProvider provider) {
    const auto found = started_.find(provider);
    return found == started_.end() ? notStarted_ : *found->second;
}

void AdMediation::drawFullscreen() {
    Random& random = kit_.engine.random;
    const double dice = random();
    const int fullscreen = random(static_cast<int>(providers.tFullscreenProviders.size()));
    const int appWall = random(static_cast<int>(providers.tAppWallProviders.size()));
    // With a chance of 0.3, a dice of 0.25 picks the app wall.
    awON_ = dice <= providers.appWallChance;
    // The draw counts from 1, hence the - 1. Both lists must have an entry.
    fullscreenProvider_ = providers.tFullscreenProviders[fullscreen - 1];
    appWallProvider_ = providers.tAppWallProviders[appWall - 1];

    const Console& console = kit_.engine.console;
    console.print("dice rfs,rfspvd,rawpvd = {:.3f} {} {}", dice, fullscreen, appWall);
    console.print("FS provider: {}", nameOf(fullscreenProvider_));
    console.print("AW provider: {}", nameOf(appWallProvider_));
}

}  // namespace tufflo

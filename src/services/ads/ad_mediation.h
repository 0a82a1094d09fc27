#pragma once

#include <map>
#include <memory>
#include <optional>

#include "services/ads/ad_network.h"

namespace tufflo {

enum class AdRequest { cache, show };

/// Puts all the ad networks behind a few calls. It draws the network by chance and thins the requests by
/// counting them, so a scene may ask at every opportunity. A network that was not started shows nothing.
class AdMediation {
public:
    AdMediation(Kit& kit, CrossPromotion& promotion);

    /// Starts the networks of this platform.
    void init();
    void start(AdProvider provider);

    // The counted requests.
    /// Without a position, a coin decides.
    void showRandomBannerAd(std::optional<BannerPosition> position = {});
    void showRandomFullscreenAd(AdRequest request);
    void showRandomPopupAd(AdRequest request);

    void showBannerAd(BannerPosition position);
    /// Only that of the network drawn last.
    void removeBannerAd();
    /// Once a frame: replaces the in-house banner when its time is up.
    void reloadBanner();

    // These address the network drawn last for their kind of ad.
    void cacheFullscreenAd() { network(fullscreenProvider_).cacheFullscreen(); }
    void showFullscreenAd(std::optional<AdProvider> provider = {});
    void cacheAppWall() { network(appWallProvider_).cacheAppWall(); }
    void showAppWall() { network(appWallProvider_).showAppWall(); }
    void cachePopupAd() { network(popupProvider_).cachePopup(); }
    void showPopupAd() { network(popupProvider_).showPopup(); }
    void showVideo() { network(AdProvider::vungle).showVideo(); }

    AdProviders providers;

private:
    struct CallCounter {
        int threshold;
        int calls = 0;

        /// Starts afresh when it answers true.
        bool takeTurn();
    };

    AdNetwork& network(AdProvider provider);
    void drawFullscreen();

    Kit& kit_;
    CrossPromotion& promotion_;
    std::map<AdProvider, std::unique_ptr<AdNetwork>> started_;
    AdNetwork notStarted_;

    CallCounter bannerCalls_{1};
    CallCounter fullscreenCalls_{2};
    CallCounter popupCalls_{7};

    AdProvider bannerProvider_ = AdProvider::admob;
    AdProvider fullscreenProvider_ = AdProvider::playhaven;
    AdProvider appWallProvider_ = AdProvider::playhaven;
    AdProvider popupProvider_ = AdProvider::admob;
    bool awON_ = false;           ///< the next full-screen ad is an app wall
    bool currentBanner_ = false;  ///< a RevMob banner is up, which is removed before any other
};

}  // namespace tufflo

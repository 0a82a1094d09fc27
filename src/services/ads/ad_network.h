#pragma once

#include <memory>

#include "services/ads/ad_providers.h"
#include "state/settings.h"

namespace tufflo {

class CrossPromotion;
class Kit;

/// One network that has been started, as the mediation sees it. For a kind of ad that it does not have, or
/// need not prepare, it does nothing.
class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    virtual void showBanner(BannerPosition) {}
    virtual void removeBanner() {}
    virtual void cacheFullscreen() {}
    virtual void showFullscreen() {}
    virtual void cacheAppWall() {}
    virtual void showAppWall() {}
    virtual void cachePopup() {}
    virtual void showPopup() {}
    virtual void showVideo() {}
};

std::unique_ptr<AdNetwork> startAdNetwork(AdProvider provider, Kit& kit, CrossPromotion& promotion);

}  // namespace tufflo

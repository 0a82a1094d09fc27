#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/callback.h"
#include "engine/core/geometry.h"

// The ad networks' client libraries. Loading, caching and showing an ad are their own affair.

namespace tufflo {

/// The networks that the platform itself serves, by provider name: "admob", "iads" and "vungle".
class PlatformAds {
public:
    struct Banner {
        Vec2 position;
        int interval;  ///< seconds between two ads
        std::string appId;
    };
    struct Interstitial {
        std::string appId;
        bool sound = false;
    };

    virtual ~PlatformAds() = default;
    virtual void init(std::string_view provider, std::string_view appId) = 0;
    virtual void showBanner(std::string_view provider, const Banner& banner) = 0;
    virtual void showInterstitial(std::string_view provider, const Interstitial& interstitial) = 0;
    virtual void hideBanner() = 0;
};

class RevMob {
public:
    virtual ~RevMob() = default;
    virtual void startSession(std::string_view androidId, std::string_view iOSId) = 0;
    virtual void createBanner(const Rect& area) = 0;
    virtual void releaseBanner() = 0;
    virtual void showFullscreen() = 0;
    virtual void createPopup() = 0;
    virtual void showPopup() = 0;
};

class PlayHaven {
public:
    struct Options {
        std::string token;
        std::string secret;
        std::string closeButton;
        std::string closeButtonTouched;
        std::optional<bool> optOut;
    };
    struct Event {
        std::string status;
        std::optional<std::string> data;  ///< JSON
    };
    struct Purchase {
        std::string productIdentifier;
        std::string state;
        std::string receipt;
        int quantity;
    };

    virtual ~PlayHaven() = default;
    virtual void init(const Options& options, Callback<const Event&> listener) = 0;
    /// The content is shown as soon as it has loaded.
    virtual void contentRequest(std::string_view placement) = 0;
    virtual void trackPurchase(const Purchase& purchase) = 0;
};

/// A network whose full-screen ads have to be fetched before they can be shown.
class PreloadedAds {
public:
    enum class Format { interstitial, appWall };

    virtual ~PreloadedAds() = default;
    virtual void prepare(Format format) = 0;
    virtual bool isReady(Format format) const = 0;
    virtual void show(Format format) = 0;
};

class Chartboost : public PreloadedAds {
public:
    virtual void startSession(std::string_view appId, std::string_view appSignature) = 0;
};

class Tapfortap : public PreloadedAds {
public:
    /// The values are the library's own codes.
    enum class Vertical { top = 1, center = 2, bottom = 3 };
    enum class Horizontal { left = 1, center = 2, right = 3 };

    virtual void initialize(std::string_view key) = 0;
    virtual void createAdView(Vertical vertical, Horizontal horizontal, Vec2 offset, float scale) = 0;
    virtual void removeAdView() = 0;
};

struct AdLibraries {
    PlatformAds& platform;
    RevMob& revMob;
    PlayHaven& playHaven;
    Chartboost& chartboost;
    Tapfortap& tapfortap;
};

}  // namespace tufflo

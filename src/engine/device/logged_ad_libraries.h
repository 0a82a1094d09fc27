#pragma once

#include <utility>

#include "engine/core/console.h"
#include "engine/device/ad_libraries.h"

// Ad libraries for a device that has none: each writes down what it was asked for, never has an ad, and
// shows nothing. Keys and secrets stay out of the log.

namespace tufflo {

class LoggedPlatformAds : public PlatformAds {
public:
    // The console is taken by value and moved in, so each library has its own and does not depend
    // on the caller's staying alive.
    explicit LoggedPlatformAds(Console log) : log_(std::move(log)) {}

    void init(std::string_view provider, std::string_view appId) override;
    void showBanner(std::string_view provider, const Banner& banner) override;
    void showInterstitial(std::string_view provider, const Interstitial& interstitial) override;
    void hideBanner() override { log_.print("hide banner"); }

private:
    Console log_;
};

class LoggedRevMob : public RevMob {
public:
    explicit LoggedRevMob(Console log) : log_(std::move(log)) {}

    // Both parameters are unnamed because the identifiers are not logged.
    void startSession(std::string_view, std::string_view) override { log_.print("revmob start"); }
    void createBanner(const Rect& area) override;
    void releaseBanner() override { log_.print("revmob release banner"); }
    void showFullscreen() override { log_.print("revmob show full screen"); }
    // Showing a pop-up does not depend on this call; each just writes its line.
    void createPopup() override { log_.print("revmob prepare pop-up"); }
    void showPopup() override { log_.print("revmob show pop-up"); }

private:
    Console log_;
};

class LoggedPlayHaven : public PlayHaven {
public:
    explicit LoggedPlayHaven(Console log) : log_(std::move(log)) {}

    // The listener is dropped here, so no event ever reaches it, and code that starts this library
    // must not wait for one. The options, which hold the token and the secret, are ignored as
    // well.
    void init(const Options&, Callback<const Event&>) override { log_.print("playhaven start"); }
    void contentRequest(std::string_view placement) override { log_.print("playhaven {}", placement); }
    void trackPurchase(const Purchase& purchase) override;

private:
    Console log_;
};

class LoggedChartboost : public Chartboost {
public:
    explicit LoggedChartboost(Console log) : log_(std::move(log)) {}

    void startSession(std::string_view, std::string_view) override { log_.print("chartboost start"); }
    void prepare(Format format) override;
    // Stays false even after `prepare`, so a caller that asks first never gets as far as `show`.
    bool isReady(Format) const override { return false; }
    void show(Format format) override;

private:
    Console log_;
};

class LoggedTapfortap : public Tapfortap {
public:
    explicit LoggedTapfortap(Console log) : log_(std::move(log)) {}

    // Only the start is noted; the key is not.
    void initialize(std::string_view) override { log_.print("tapfortap start"); }
    void prepare(Format format) override;
    // As with Chartboost, preparing a format does not make it ready.
    bool isReady(Format) const override { return false; }
    void show(Format format) override;
    void createAdView(Vertical vertical, Horizontal horizontal, Vec2 offset, float scale) override;
    void removeAdView() override { log_.print("tapfortap remove banner"); }

private:
    Console log_;
};

}  // namespace tufflo

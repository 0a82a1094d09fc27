/*
 * Turns each ad request into one line of text on the console. The two helpers at the top supply
 * the wording that several of these lines share.
 */
#include "engine/device/logged_ad_libraries.h"

namespace tufflo {
namespace {

std::string_view nameOf(PreloadedAds::Format format) {
    // Any format other than the app wall reads as an interstitial.
    return format == PreloadedAds::Format::appWall ? "app wall" : "interstitial";
}

/// An ad unit's identifier is public, but a build may have none.
std::string unit(std::string_view appId) {
    // The leading space belongs to the result, so callers put it straight after a word: "admob
    // start" stays free of a trailing blank when there is no identifier.
    return appId.empty() ? "" : fmt::format(" for {}", appId);
}

}  // namespace

void LoggedPlatformAds::init(std::string_view provider, std::string_view appId) {
    log_.print("{} start{}", provider, unit(appId));
}

void LoggedPlatformAds::showBanner(std::string_view provider, const Banner& banner) {
    // The `:g` format drops needless zeros, so a position of 0 and 430.5 prints as "0,430.5".
    log_.print("{} banner at {:g},{:g} every {} s{}", provider, banner.position.x, banner.position.y,
               banner.interval, unit(banner.appId));
}

void LoggedPlatformAds::showInterstitial(std::string_view provider, const Interstitial& interstitial) {
    // Both optional parts bring their own leading space, hence no gap between the placeholders.
    log_.print("{} interstitial{}{}", provider, interstitial.sound ? " with sound" : "",
               unit(interstitial.appId));
}

void LoggedRevMob::createBanner(const Rect& area) {
    log_.print("revmob banner from {:g},{:g} to {:g},{:g}", area.left, area.top, area.right, area.bottom);
}

void LoggedPlayHaven::trackPurchase(const Purchase& purchase) {
    // The receipt is left out of the line.
    log_.print("playhaven {} {} of {}", purchase.state, purchase.quantity, purchase.productIdentifier);
}

void LoggedChartboost::prepare(Format format) {
    log_.print("chartboost prepare {}", nameOf(format));
}

void LoggedChartboost::show(Format format) {
    log_.print("chartboost show {}", nameOf(format));
}

void LoggedTapfortap::prepare(Format format) {
    log_.print("tapfortap prepare {}", nameOf(format));
}

void LoggedTapfortap::show(Format format) {
    log_.print("tapfortap show {}", nameOf(format));
}

void LoggedTapfortap::createAdView(Vertical vertical, Horizontal horizontal, Vec2 offset, float scale) {
    // The alignments are scoped enums, which do not turn into numbers by themselves; the casts
    // print the library's codes, so bottom and center come out as "3,2".
    log_.print("tapfortap banner aligned {},{} offset {:g},{:g} scale {:g}", static_cast<int>(vertical),
               static_cast<int>(horizontal), offset.x, offset.y, scale);
}

}  // namespace tufflo

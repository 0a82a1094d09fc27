/*
 * Turns a game's code into the page where it can be had. storeLink chooses by platform between an
 * App Store identifier, an Android package name and the home page, and paidEditionLinks calls it
 * for each edition to recommend. isStorePage works the other way and compares a link with the same
 * page prefixes.
 */
#include "state/store_links.h"

namespace tufflo {
namespace {

std::string androidLink(const BuildSwitches& switches, std::string_view game) {
    const Configuration& configuration = switches.configuration;
    const std::string package = configuration.listing(game).package;
    // Amazon returns before the suffix is considered: a package a.b stays a.b there, but becomes
    // a.b1 on Google Play for either flap edition.
    if (switches.Build_Amazon) return configuration.amazonPage + package;
    // Google Play knows both editions of the flap game by a package name of its own.
    const bool isFlap = game == "ZG" || game == "ZGP";
    return configuration.googlePlayPage + package + (isFlap ? "1" : "");
}

/// The listings of the editions that a park build recommends.
std::vector<std::string_view> recommendedCollections(const BuildSwitches& switches, bool onIos) {
    constexpr std::string_view kWhiteEdition = "TFLPrk";
    constexpr std::string_view kPinkEdition = "TFLPrk1";
    constexpr std::string_view kBlueEdition = "TFLPrk2";
    // The result has two entries in each case, and they may be the same edition twice, so callers
    // must not take them for distinct.
    if (!onIos) return {kWhiteEdition, kWhiteEdition};
    if (switches.Build_Amazon) return {kBlueEdition, kBlueEdition};
    return {kBlueEdition, switches.isCollection() && !switches.isPaid() ? kPinkEdition : kWhiteEdition};
}

}  // namespace

std::string appStoreLink(const Configuration& configuration, std::string_view game) {
    return configuration.appStorePage + configuration.listing(game).appStoreId;
}

std::string storeLink(const BuildSwitches& switches, Platform platform, std::string_view game) {
    if (platform == Platform::iPhone) return appStoreLink(switches.configuration, game);
    if (platform == Platform::android) return androidLink(switches, game);
    return switches.configuration.homePage;
}

std::vector<std::string> paidEditionLinks(const BuildSwitches& switches, Platform platform) {
    // This has to come first, because storeLink would answer with the home page on a platform
    // without a store.
    if (!hasStore(platform)) return {};
    if (switches.family() == kFlapFamily) return {storeLink(switches, platform, "ZGP")};
    if (switches.family() != kParkFamily) return {};

    std::vector<std::string> links;
    for (const auto edition : recommendedCollections(switches, platform == Platform::iPhone)) {
        links.push_back(storeLink(switches, platform, edition));
    }
    return links;
}

bool isStorePage(const Configuration& configuration, std::string_view link) {
    for (const std::string* page :
         {&configuration.appStorePage, &configuration.googlePlayPage, &configuration.amazonPage}) {
        // Every string starts with the empty string, so without the first test a page that is not
        // configured would make any link count as a store page.
        if (!page->empty() && link.starts_with(*page)) return true;
    }
    return false;
}

}  // namespace tufflo

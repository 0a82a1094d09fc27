#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace tufflo {

/// The AdMob ad units of one family of games.
struct AdMobUnits {
    std::string Ads_adMob_ID_Banner;
    std::string Ads_adMob_ID_Insterstitial;
    std::string Ads_adMob_ID_Banner_Android;
    std::string Ads_adMob_ID_Insterstitial_Android;
};

/// What the stores and services know one game by; empty where the game has no such thing.
struct GameListing {
    std::string appStoreId;
    std::string package;  ///< on Android
    std::string GAID_iOS;
    std::string GAID_Android;
    std::string facebookId;
    std::string wallPicture;
    std::string wallDescription;
    std::string wallCaption;
    std::string video;
};

/// The identifiers, links, hosts, keys and secrets of a build. cmake/Configuration.cmake gives their values.
struct Configuration {
    /// By mode code; the paid editions are "TFLPrk1", "TFLPrk2" and "ZGP".
    std::map<std::string, GameListing, std::less<>> listings;

    // A store page is one of these followed by the game's identifier.
    std::string appStorePage;
    std::string googlePlayPage;
    std::string amazonPage;

    std::string homePage;
    std::string facebookPage;
    std::string twitterPage;
    std::string weiboPage;
    std::string supportPage;
    std::string suggestionsPage;
    std::string shortLink;
    std::string learnMoreLink;

    // A host is a scheme, a name and perhaps a port, with no slash after it.
    std::string twitterWebHost;
    std::string twitterApiHost;
    std::string twitterUploadHost;
    std::string facebookGraphHost;
    std::string analyticsHost;

    /// Whoever can reach this web server is online.
    std::string connectionProbeHost;
    int connectionProbePort = 80;

    std::string twitterKey;
    std::string twitterSecret;
    std::string twitterCallback;  ///< where the browser returns after a login

    AdMobUnits adMob;
    AdMobUnits parkAdMob;
    std::string Ads_RevMob_ID_Apple;
    std::string Ads_RevMob_ID_Android;
    std::string Ads_Chartboost_ID;
    std::string Ads_Chartboost_Signature;
    std::string Ads_TapforTap_Key;
    std::string Ads_Vungle_ID;
    std::string Ads_Playhaven_Token;
    std::string Ads_Playhaven_Secret;

    GameListing listing(std::string_view code) const {
        const auto found = listings.find(code);
        return found == listings.end() ? GameListing{} : found->second;
    }
};

/// The values that this program was built with.
Configuration builtInConfiguration();

}  // namespace tufflo

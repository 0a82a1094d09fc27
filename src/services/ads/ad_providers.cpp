/*
 * Turns the platform and the build switches into the list of networks to start and the weighted
 * lists to draw from. A weight becomes that many entries, so an even draw over a list favours the
 * networks repeated most.
 */
#include "services/ads/ad_providers.h"

#include <array>
#include <initializer_list>

#include "state/build_switches.h"

namespace tufflo {
namespace {

struct Weight {
    AdProvider provider;
    int times;
};

// A weight of 0 adds no entry, which is how a switch or platform leaves a network out. Weights
// must not be negative.
AdProviders::List weighted(std::initializer_list<Weight> weights) {
    AdProviders::List list;
    for (const auto& [provider, times] : weights) list.insert(list.end(), times, provider);
    return list;
}

}  // namespace

std::string_view nameOf(AdProvider provider) {
    // The names must stay in the order of AdProvider, whose value is the index.
    constexpr std::array kNames{"revmob",     "admob",     "playhaven", "iads",    "kblcp",
                                "chartboost", "tapfortap", "vungle",    "leadbolt"};
    return kNames.at(static_cast<std::size_t>(provider));
}

AdProviders::AdProviders(Platform platform, const BuildSwitches& switches) {
    using enum AdProvider;
    const bool iPhone = platform == Platform::iPhone;
    const bool android = platform == Platform::android;
    const Weight adMob{admob, switches.ADS_AdmobON ? 10 : 0};

    tInitProviders = android ? List{revmob, admob, kblcp} : List{revmob, admob, playhaven, iads, kblcp};
    // An iPhone with AdMob on gets 1 + 10 + 1 entries, so 10 of 12 are AdMob.
    tBannerProviders = weighted({{kblcp, 1}, adMob, {iads, iPhone ? 1 : 0}});
    tFullscreenProviders =
        weighted({{tapfortap, android ? 2 : 0}, {kblcp, 1}, {playhaven, iPhone ? 4 : 0}, adMob});
    tAppWallProviders = weighted({{kblcp, 1}, {playhaven, 7}});
    tPopupProviders = weighted({{revmob, 6}, {kblcp, 1}});
    appWallChance = android ? 0.2 : 0.35;

    // This comes last to replace the weighted lists; tInitProviders stays as it was.
    if (switches.isOn(DEBUG_AdsInernalOnly)) {
        tBannerProviders = tFullscreenProviders = tAppWallProviders = tPopupProviders = {kblcp};
    }
}

}  // namespace tufflo

#pragma once

#include <string_view>
#include <vector>

#include "engine/device/platform.h"

namespace tufflo {

struct BuildSwitches;

/// The ad networks. "kblcp" is the maker's own cross-promotion.
enum class AdProvider { revmob, admob, playhaven, iads, kblcp, chartboost, tapfortap, vungle, leadbolt };

std::string_view nameOf(AdProvider provider);

/// Which networks a build starts, and from which it draws. Repetition in a list gives the weight.
struct AdProviders {
    AdProviders(Platform platform, const BuildSwitches& switches);

    using List = std::vector<AdProvider>;
    List tInitProviders;
    List tBannerProviders;
    List tFullscreenProviders;
    List tAppWallProviders;
    List tPopupProviders;
    double appWallChance;  ///< that a full-screen ad is an app wall
};

}  // namespace tufflo

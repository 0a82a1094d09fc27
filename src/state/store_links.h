#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/device/platform.h"
#include "state/build_switches.h"

// Where the games are to be had, which depends on the platform that asks.

namespace tufflo {

/// `game` is the code of one of the configuration's listings.
std::string appStoreLink(const Configuration& configuration, std::string_view game);
/// The game's page in the platform's store; on a platform without one, the maker's home page.
std::string storeLink(const BuildSwitches& switches, Platform platform, std::string_view game);
/// The store pages of the editions that this build recommends; none on a platform without a store.
std::vector<std::string> paidEditionLinks(const BuildSwitches& switches, Platform platform);
/// Whether the link leads to a page of one of the stores.
bool isStorePage(const Configuration& configuration, std::string_view link);

}  // namespace tufflo

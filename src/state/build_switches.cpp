/*
 * Answers the questions that depend on the build's mode code and edition number together: its
 * title, board count, listings and ad units. The pair is looked up in a small table, and where it
 * has no row there, the title and the App Store identifier fall back to those of the plain mode.
 */
#include "state/build_switches.h"

#include <array>

namespace tufflo {
namespace {

constexpr int kFreeCollectionBoards = 5;

/// An edition that is sold under a name of its own.
struct Edition {
    std::string_view mode;
    int number;
    std::string_view name;
    std::string_view listing;
};

constexpr std::array kEditions{
    Edition{"TFLPrk", 0, "WHITE", "TFLPrk"},
    Edition{"TFLPrk", 1, "PINK", "TFLPrk1"},
    Edition{"TFLPrk", 2, "BLUE", "TFLPrk2"},
    Edition{"ZG", 1, "PLUS", "ZGP"},
};

// Null for a pair outside the table, such as "ZG" with 2 or "TRsc" with 1. A result points into
// the static table, so it stays valid after the switches are gone.
const Edition* namedEdition(const BuildSwitches& switches) {
    const auto* found = std::ranges::find_if(kEditions, [&](const Edition& edition) {
        return edition.mode == switches.APP_MODE && edition.number == switches.APP_PLUS;
    });
    return found == kEditions.end() ? nullptr : found;
}

}  // namespace

std::string BuildSwitches::displayName() const {
    const Edition* edition = namedEdition(*this);
    return edition ? fmt::format("{} {}", mode().displayName, edition->name)
                   : std::string(mode().displayName);
}

// The free collection gets 5 boards although its family has 7; its paid editions get all 7.
int BuildSwitches::localBoards() const {
    return isCollection() && !isPaid() ? kFreeCollectionBoards : family().localBoards;
}

GameListing BuildSwitches::listing() const {
    return configuration.listing(APP_MODE);
}

// Park edition 1 reads the listing "TFLPrk1" here, while listing() stays with "TFLPrk" whatever
// the edition.
std::string BuildSwitches::APPID_iOS() const {
    const Edition* edition = namedEdition(*this);
    return configuration.listing(edition ? edition->listing : APP_MODE).appStoreId;
}

const AdMobUnits& BuildSwitches::adMobUnits() const {
    return family() == kParkFamily ? configuration.parkAdMob : configuration.adMob;
}

std::string BuildSwitches::Social_FacebookRequestMessage() const {
    if (family() != kClimbFamily && family() != kFlapFamily) return {};
    return fmt::format("\"{}\"! fetch it and challenge me!", displayName());
}

}  // namespace tufflo

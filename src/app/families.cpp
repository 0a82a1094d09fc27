/*
 * Ties each game family to the functions that load its data and start it. App looks its family up
 * once for the data its kit is built with, and again, when kit and services exist, to start the
 * game. The test beds bypass the lookup.
 */
#include "app/families.h"

#include <algorithm>
#include <array>

#include "games/climb/climb.h"
#include "games/climb/climb_data.h"
#include "games/flap/flap.h"
#include "games/flap/flap_data.h"
#include "games/park/park.h"
#include "games/park/park_data.h"
#include "games/prototypes/quest/quest.h"
#include "games/prototypes/swipe/swipe.h"
#include "games/prototypes/test_beds/test_beds.h"

namespace tufflo {
namespace {

template <class T>
std::unique_ptr<GameFamily> start(Kit& kit, Services& services) {
    return std::make_unique<T>(kit, services);
}

// The lambdas capture nothing, so they convert to the plain function pointers of FamilyEntry; they
// drop the switches for loaders that take only the audio. flapData already fits.
constexpr std::array kFamilies{
    FamilyEntry{kParkFamily, [](Audio& audio, const BuildSwitches&) { return park::parkData(audio); },
                start<park::Park>},
    FamilyEntry{kClimbFamily, [](Audio& audio, const BuildSwitches&) { return climb::climbData(audio); },
                start<climb::Climb>},
    FamilyEntry{kFlapFamily, flap::flapData, start<flap::Flap>},
    FamilyEntry{kQuestFamily,
                [](Audio& audio, const BuildSwitches&) { return prototypes::quest::questData(audio); },
                start<prototypes::quest::Quest>},
    FamilyEntry{kSwipeFamily,
                [](Audio& audio, const BuildSwitches&) { return prototypes::swipe::swipeData(audio); },
                start<prototypes::swipe::Swipe>},
};

}  // namespace

const FamilyEntry& familyOf(const BuildSwitches& switches) {
    const auto* found = std::ranges::find(kFamilies, switches.family(), &FamilyEntry::family);
    // App looks the family up while building its kit, so an unlisted one stops start-up before any
    // scene is requested.
    if (found == kFamilies.end()) throw Fault("there is no game for the mode code \"{}\"", switches.APP_MODE);
    return *found;
}

std::unique_ptr<GameFamily> startTestBeds(Kit& kit, Services& services, std::function<void()> unloadModules) {
    return std::make_unique<prototypes::TestBeds>(kit, services, std::move(unloadModules));
}

}  // namespace tufflo

/*
 * Holds the table of all the games, with their words, colours, landscapes and drawings, and the
 * two ways to read it: the whole list or one game by its code. Titles, tiles and posters can thus
 * take a game's look from one place. The table is constant, so the span and the references handed
 * out stay valid for the whole run.
 */
#include "art/common/posters/games.h"

#include <stdexcept>
#include <string>

#include "art/common/posters/vignettes.h"

namespace tufflo::art {

namespace {

using namespace palette;
using namespace vignette;
using scenery::Landscape;

constexpr Color kJungleFloor = rgb(0x56c271);
constexpr auto kJungle = scenery::Growth::jungle;

// Landscapes that give just two colours leave the floor and the growth at their defaults.
constexpr Landscape kNoon{rgb(0x3fb4f5), rgb(0xc9f3ff)};
constexpr Landscape kMorning{rgb(0xffc94d), rgb(0xfff5bd)};
constexpr Landscape kFairDay{rgb(0xff8fc4), rgb(0xffe6ef)};
// The third colour replaces the default floor, as the jungle landscapes below do with theirs.
constexpr Landscape kNight{rgb(0x3b2f80), rgb(0x9479d6), rgb(0x4b9f78)};
constexpr Landscape kSpringDay{rgb(0x2cc9bd), rgb(0xd6fbe4)};
constexpr Landscape kSunset{rgb(0xff6f61), rgb(0xffdf9e)};
constexpr Landscape kHighSky{rgb(0x4a62e0), rgb(0xa8e2ff)};
constexpr Landscape kLagoon{rgb(0x2fb6f0), rgb(0xd2fbf5), kJungleFloor, kJungle};
constexpr Landscape kJungleDawn{rgb(0xff9d4d), rgb(0xfff0b0), kJungleFloor, kJungle};
constexpr Landscape kGrove{rgb(0x1fae9a), rgb(0xdcf8b8), kJungleFloor, kJungle};
constexpr Landscape kJungleDusk{rgb(0x8b5fe0), rgb(0xffc4d6), kJungleFloor, kJungle};

constexpr Tones kLime{rgb(0xb6f05a), rgb(0x6cc33f)};
constexpr Tones kCoral{rgb(0xff7d6b), rgb(0xe04a55)};
constexpr Tones kAqua{rgb(0x6ff0dc), rgb(0x2db8b0)};
constexpr Tones kIce{rgb(0x8fdcff), rgb(0x4aa4ea)};

// Codes must be unique, since a search stops at the first match and would miss a later row.
// Drawings and landscapes may be shared: TEsc uses the same pair of drawings as TJog, and TBlt has
// a hero of its own with the company of TChs.
constexpr Game kGames[]{
    {"ZH", "Zorbi", "Hopper", "Hop to the top!", kLime, kJungleDawn, hopper, hopperCompany},
    {"ZG", "Zorbi", "Glido", "Tap, flap and fly!", kGold, kLagoon, glider, gliderCompany},
    {"ZScl", "Zorbi", "Scalo", "How fast can you climb?", kOrange, kGrove, climber, climberCompany},
    {"TMch", "Tufflo", "Munch", "Eat grass, make combos!", kLime, kMorning, muncher, muncherCompany},
    {"TRsc", "Tufflo", "Rescue", "Save the sheep!", kGold, kNoon, rescuer, rescuerCompany},
    {"TPrd", "Tufflo", "Parade", "Gather the whole flock!", kPink, kFairDay, leader, leaderCompany},
    {"TChs", "Tufflo", "Chase", "Now you are the wolf!", kViolet, kNight, hunter, hunterCompany},
    {"TJog", "Tufflo", "Jog", "Swipe, dodge, keep going!", kAqua, kSpringDay, jogger, joggerCompany},
    {"TSpr", "Tufflo", "Sprint", "Race for the flag!", kCoral, kSunset, sprinter, sprinterCompany},
    {"TBlt", "Tufflo", "Bolt", "Charge up and fly!", kIce, kHighSky, rocketeer, hunterCompany},
    {"TFLPrk", "Tufflo", "Park", "All the flock's games!", kLime, kNoon, host, hostCompany},
    {"TEsc", "Tufflo", "Escape", "Over the fence!", kCoral, kNight, jogger, joggerCompany},
    {"TBur", "Tufflo", "Games", "Play with the flock!", kOrange, kSunset, host, hostCompany},
    {"ZTrk2", "Zorbi", "Trek 2", "Over hill and bridge!", kGold, kJungleDawn, trekker, hopperCompany},
    {"ZFlk", "Zorbi", "Flicko", "Swipe to strike!", kCoral, kJungleDusk, fencer, climberCompany},
};

}  // namespace

std::span<const Game> allGames() {
    return kGames;
}

const Game& gameOf(std::string_view code) {
    // The search compares the code exactly, including upper and lower case. On an array it yields
    // a plain pointer, which equals the array's end when nothing matches.
    const auto* game = std::ranges::find(kGames, code, &Game::code);
    // A mistyped code stops the work here with its name in the message, before the end pointer
    // could be read. The view has to become a string before it can be joined to the text.
    if (game == std::end(kGames)) throw std::invalid_argument("no game has the code " + std::string(code));
    return *game;
}

}  // namespace tufflo::art

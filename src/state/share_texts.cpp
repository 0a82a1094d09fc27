/*
 * Builds the share sentences for the build's family, keyed by the codes under which they are
 * looked up. The constant arrays hold the middle of each sentence, and shareTexts picks one by
 * family and adds the game's quoted name in front and the short link behind. SCORE stays in the
 * finished text as a placeholder, because no score is known here.
 */
#include "state/share_texts.h"

#include <array>

namespace tufflo {
namespace {

struct Boast {
    std::string_view key;
    std::string_view sentence;
};

constexpr std::array kParkBoasts{
    Boast{"TMch", "! I got SCORE pts on the pasture! Try eat more grass than me!"},
    Boast{"TRsc", "! I got SCORE pts via saving Nubbin-Sheeps! Try save more Nubbin-Sheeps than me!"},
    Boast{"TPrd", "! I gathered SCORE Nubbin-Sheeps for the parade! Try do better than me!"},
    Boast{"TChs", "! I got SCORE pts by hunting sheep! Try beat my hunting record!"},
    Boast{"TJog", "! I passed obstacles and SCORE tiles! Try run further than me!"},
    Boast{"TSpr", "! I toped SCORE tiles in Tufflo Sprint mode! Try faster than me!"},
    Boast{"TBlt", "! I got SCORE tiles in Tufflo Bolt mode! Try beat me!"},
};

constexpr std::array kClimbBoasts{
    Boast{"Classic", "! I climbed 30 tiles in SCORE seconds! Try beat me!"},
    Boast{"Arcade", "! I climbed SCORE tiles in Arcade Mode! Try beat me!"},
    Boast{"Zen", "! I climbed SCORE tiles in Zen Mode! Try beat me!"},
    Boast{"Relay", "! I climbed SCORE tiles in Relay Mode! Try beat me!"},
};

constexpr Boast kFlapBoast{"ZG", "! I got SCORE! can you do better?"};

}  // namespace

ShareTexts shareTexts(const BuildSwitches& switches) {
    ShareTexts texts;
    const auto add = [&](std::string_view game, const Boast& boast) {
        texts.emplace(boast.key,
                      fmt::format("\"{}\"{} {}", game, boast.sentence, switches.configuration.shortLink));
    };

    const Family& family = switches.family();
    // Park modes boast under their own display names, the other families under the build's. A
    // family that matches no branch gets an empty table.
    if (family == kParkFamily) {
        for (const Boast& boast : kParkBoasts) add(gameMode(boast.key).displayName, boast);
    } else if (family == kClimbFamily || family == kSwipeFamily) {
        for (const Boast& boast : kClimbBoasts) add(switches.displayName(), boast);
    } else if (family == kFlapFamily) {
        add(switches.displayName(), kFlapBoast);
    }
    return texts;
}

}  // namespace tufflo

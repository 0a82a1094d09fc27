#pragma once

#include <span>
#include <string_view>

#include "art/cast/scenery.h"

namespace tufflo::art {

/// How one game shows itself. Every promotion, icon and tile of it is laid out from this.
struct Game {
    std::string_view code;
    std::string_view brand;
    std::string_view name;
    std::string_view slogan;
    Tones tones;
    scenery::Landscape landscape;
    /// The hero at work, within 28 units to either side of the origin and 50 above it. It moves as `phase`
    /// goes from 0 to 1.
    void (*drawHero)(const Canvas& canvas, double phase);
    /// What stands beside the hero where there is room: up to 90 units to either side.
    void (*drawCompany)(const Canvas& canvas);
};

/// Every game that has a mode code. Those that are promoted come first, in the order of their slots.
std::span<const Game> allGames();
const Game& gameOf(std::string_view code);

}  // namespace tufflo::art

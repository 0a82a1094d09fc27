#pragma once

#include <functional>
#include <map>
#include <string>

#include "state/build_switches.h"

namespace tufflo {

/// What a player boasts with; the word "SCORE" stands for the score. The park's texts and the flap game's are
/// under their mode codes, those of the climb and swipe games under "Classic", "Arcade", "Zen" and "Relay".
using ShareTexts = std::map<std::string, std::string, std::less<>>;

ShareTexts shareTexts(const BuildSwitches& switches);

}  // namespace tufflo

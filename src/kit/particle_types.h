#pragma once

#include <optional>
#include <string>

#include "engine/particles/particle_system.h"
#include "kit/sheets.h"

// The games' particle effects. Each function registers one type, and answers with the name to attach it by.

namespace tufflo {

enum class ParkParticle {
    party,
    grass,
    melon,
    slash,
    wool,
    bellwave,
    explosion,
    impact,
    aim,
    fail,
    dash,
    smoke
};

/// `n` chooses the kind of grass (1, 2), melon (1 debris, 2 splat) or wool (1 to 8), and ends the name of all
/// but "party", "slash", "bellwave" and "explosion". A choice that does not exist registers nothing and gives
/// an empty name.
std::string genTFLPrkParticle(const Sheets& sheets, ParticleSystem& system, ParkParticle kind,
                              std::optional<int> n = {});

/// "prtc1" to "prtc4" burst from the four tap tiles, "prtc5" to "prtc8" from the four broken tiles. Any other
/// number registers nothing and gives an empty name.
std::string genZSclParticle(const Sheets& sheets, ParticleSystem& system, int k);

/// The climb game's confetti, "party".
struct ClimbParty {};
std::string genZSclParticle(const Sheets& sheets, ParticleSystem& system, ClimbParty);

}  // namespace tufflo

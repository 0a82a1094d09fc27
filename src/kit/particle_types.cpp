/*
 * Registers a particle effect with the ParticleSystem and answers with its name, or with an empty
 * name when the number is out of range. The park effects take name, pictures and preset from one
 * table, while the climb effects work theirs out from a number. Pictures are cut through ofFamily,
 * so an effect finds the sheets of its own game even when another game is running. Nothing is kept
 * here: the name is all that a caller needs to attach the effect later.
 */
#include "kit/particle_types.h"

#include <fmt/core.h>

#include <array>

#include "frames/climb.h"
#include "frames/park_sprites.h"
#include "kit/particle_presets.h"

namespace tufflo {
namespace {

using Preset = ParticlePreset;

struct ParkType {
    std::string name;
    FrameRun pictures;
    const ParticleProperties& preset;
};

// An empty optional compares less than any number, so upTo also refuses a missing n, and the *n
// after it always has a value. "impact" with 3 becomes "impact3", and without a number it stays
// "impact".
std::optional<ParkType> parkType(ParkParticle kind, std::optional<int> n) {
    const auto numbered = [n](const char* name) { return n ? fmt::format("{}{}", name, *n) : name; };
    const auto upTo = [n](int highest) { return n >= 1 && n <= highest; };

    using enum ParkParticle;
    switch (kind) {
        case party: return {{"party", ParkEffect::confetti, Preset::genParty}};
        case slash: return {{"slash", ParkEffect::slash, Preset::genPopOut}};
        case bellwave: return {{"bellwave", {ParkEffect::bellWave, 1}, Preset::genRadical}};
        case explosion: return {{"explosion", {ParkEffect::explosion, 1}, Preset::genExplosion}};
        case impact: return {{numbered("impact"), {ParkEffect::impact, 1}, Preset::genImpact}};
        case aim: return {{numbered("aim"), {ParkEffect::aimRing, 1}, Preset::genAim}};
        case fail: return {{numbered("fail"), {ParkEffect::lostLifeMark, 1}, Preset::genFail}};
        case dash: return {{numbered("dash"), {ParkEffect::dashStreak, 1}, Preset::genDash}};
        case smoke: return {{numbered("smoke"), ParkEffect::smoke, Preset::genBackSmoke}};
        case grass:
            if (!upTo(ParkEffect::kGrassKinds)) break;
            return {{numbered("grass"), ParkEffect::grassBlades(*n), Preset::genGrass}};
        case wool:
            if (!upTo(ParkEffect::kWoolKinds)) break;
            return {{numbered("wool"), ParkEffect::wool(*n), Preset::genWool}};
        case melon:
            if (n == 1) return {{"melon1", ParkEffect::melonDebris, Preset::genDebris}};
            if (n == 2) return {{"melon2", ParkEffect::melonSplat, Preset::genSplat}};
            break;
    }
    return std::nullopt;
}

// Needs an entry for each of the kChoices tile styles, since the remainder by kChoices is the
// index.
constexpr std::array kPresetOfTileStyle{&Preset::genLeaf, &Preset::genSmoke, &Preset::genDebris,
                                        &Preset::genDebris};

}  // namespace

std::string genTFLPrkParticle(const Sheets& sheets, ParticleSystem& system, ParkParticle kind,
                              std::optional<int> n) {
    const auto type = parkType(kind, n);
    if (!type) return {};
    // The Sheets of the family is a temporary, but cut answers with copies of the regions, so they
    // outlast it.
    system.define(type->name, {sheets.ofFamily("TFLPrk").cut(type->pictures), type->preset});
    return type->name;
}

std::string genZSclParticle(const Sheets& sheets, ParticleSystem& system, int k) {
    if (k < 1 || k > 2 * ClimbFrame::kChoices) return {};
    std::string name = fmt::format("prtc{}", k);
    // The second round of numbers reuses the presets of the first: with four choices, 6 gives (6 -
    // 1) % 4 = 1, genSmoke, just as 2 does.
    const ParticleProperties& preset = *kPresetOfTileStyle[(k - 1) % ClimbFrame::kChoices];
    system.define(name, {sheets.ofFamily("ZScl").cut(ClimbFrame::particles(k)), preset});
    return name;
}

std::string genZSclParticle(const Sheets& sheets, ParticleSystem& system, ClimbParty) {
    system.define("party", {sheets.ofFamily("ZScl").cut(ClimbFrame::confetti), Preset::genParty});
    return "party";
}

}  // namespace tufflo

/*
 * Builds blows and breakages from layers: a pitched body, a burst of noise, and small pieces
 * scattered after it. The take picks pitches or a material from a table and also seeds the noise,
 * so takes differ in more than pitch. Layers are balanced by their peaks before they are saturated
 * together. A take beyond its table throws std::out_of_range.
 */
#include "sound/effects/impacts.h"

#include <array>

#include "sound/music/instruments.h"
#include "sound/synth/reverb.h"
#include "sound/synth/sources.h"

namespace tufflo::sound {
namespace {

struct Material {
    double pitch;
    double ringsFor;  ///< seconds
    int pieces;
    double grit;  ///< the level of the dust beside the pieces
};

// The take is the index, so the order here decides which numbered file gets which material.
constexpr std::array kTileMaterials{
    Material{.pitch = 520, .ringsFor = 0.07, .pieces = 8, .grit = 0.8},
    Material{.pitch = 280, .ringsFor = 0.05, .pieces = 16, .grit = 1.1},
    Material{.pitch = 2100, .ringsFor = 0.25, .pieces = 14, .grit = 0.4},
    Material{.pitch = 780, .ringsFor = 0.13, .pieces = 7, .grit = 0.5},
};

}  // namespace

Sound bonk(int take) {
    const double pitch = std::array{390., 300.}.at(take);
    // The pitch drops fast at the start, for take 0 from 585 to 390 within 0.04 seconds, which
    // gives the knock its bounce.
    const Sound skull = tone(0.3, glide(1.5 * pitch, pitch, 0.04), {1, 0.35, 0.3}).shaped(decay(0.3));
    const Sound smack = burst(4 * pitch, 0.8, 0.09, take) + blip(0.5 * pitch, 60, 0.2);
    return (skull.peaking(1) + smack.peaking(0.9)).saturated(1.8);
}

Sound melonSplat(int take) {
    const double pitch = std::array{250., 310.}.at(take);
    const Sound pulp = noise(0.35, take)
                           .bandPass(glide(9 * pitch, 2 * pitch, 0.16), 2)
                           .shaped(decay(0.35) * wobble(45, 0.6));
    const Sound drops = scatter(6, 0.22, take, [](Random& random) {
        const double drop = random.between(500, 1200);
        return blip(drop, 1.8 * drop, 0.05);
    });
    return (blip(pitch, 0.4 * pitch, 0.16) + pulp.peaking(1) + drops.peaking(0.25).after(0.06))
        .saturated(1.5);
}

Sound explosion() {
    constexpr double kSeconds = 1.5;
    const Sound blast = noise(kSeconds).lowPass(glide(2600, 220, 0.6)).shaped(decay(kSeconds, 0.004));
    // Blast and thump are saturated together, before the earth is added, so that the crackle stays
    // undistorted.
    const Sound boom = (blast.peaking(1) + blip(150, 42, 0.8).peaking(0.6)).saturated(3.5);
    const Sound earth = crackle(40, 0.8, 1300, 1).shaped(swell(0.15, 0.9));
    return inRoom(kHall, boom.lowPass(5000) + earth.peaking(0.13).after(0.15));
}

Sound tileBreak(int take) {
    const Material material = kTileMaterials.at(take);
    const Sound pieces = scatter(material.pieces, 0.36, take, [&](Random& random) {
        // Pieces range from 0.8 to 2 times the material's pitch, 416 to 1040 for the first one.
        return woodBlock(material.pitch * random.between(0.8, 2), material.ringsFor);
    });
    const Sound dust = crackle(45, 0.3, 900 + material.pitch, take).peaking(material.grit);
    const Sound crack = burst(1200 + material.pitch, 0.7, 0.1, take) + blip(240, 90, 0.16);
    // The fade covers pieces and dust but not the crack, which has to keep its full force.
    return inRoom(kSmallRoom, (crack + (pieces + dust).shaped({{0, 1}, {0.5, 0.05}})).saturated(2));
}

}  // namespace tufflo::sound

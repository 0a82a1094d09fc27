/*
 * Registers the field's particle types with one shared particle system, then places and reloads a
 * fixed set of emitters on demand. The constructor defines the types before a caller can name one
 * in particleStart or particleBurst. Both of those go through load, while layerFollow has to run
 * again whenever the camera or the player moves.
 */
#include "games/park/field/effects.h"

#include "frames/park_sprites.h"
#include "kit/particle_types.h"

namespace tufflo::park {
namespace {

void defineTypes(const Sheets& sheets, ParticleSystem& system) {
    using enum ParkParticle;
    constexpr std::pair<ParkParticle, int> kNumbered[]{{wool, ParkEffect::kWoolKinds},
                                                       {grass, ParkEffect::kGrassKinds},
                                                       {melon, 2},
                                                       {impact, 1},
                                                       {aim, 1},
                                                       {fail, 1}};
    for (const auto& [kind, count] : kNumbered) {
        // Numbering starts at 1 to agree with the names in Fx: a melon count of 2 gives 1 and 2,
        // for "melon1" and "melon2".
        for (int n = 1; n <= count; ++n) genTFLPrkParticle(sheets, system, kind, n);
    }
    for (const ParkParticle kind : {slash, bellwave, explosion, dash, smoke}) {
        genTFLPrkParticle(sheets, system, kind);
    }
}

void load(Emitter& emitter, std::string_view type, Vec2 onScreen, Emission emission, float magnitude) {
    emitter.moveToScreen(onScreen);
    // Set on every load, so the magnitude of an earlier burst does not carry over into the next
    // effect.
    emitter.magnitude = magnitude;
    emitter.detachAll();
    emitter.attach(type, emission);
}

}  // namespace

Effects::Effects(Group& view, const Sheets& sheets)
    : pc(view.add<Group>()),
      pcf(view.add<Group>()),
      fx(view.add<Group>()),
      E10(pc.add<Emitter>(system_)),
      E11(pc.add<Emitter>(system_)),
      E15(pcf.add<Emitter>(system_)),
      E20(view.add<Emitter>(system_)),
      E30(view.add<Emitter>(system_)),
      E40(view.add<Emitter>(system_)) {
    defineTypes(sheets, system_);
}

void Effects::layerFollow(const TileMap& map, const MapSprite* player) {
    // With the camera at (100, 50) and a scale of 2, the group goes to (-200, -100).
    pc.position = -map.camera().position() * map.camera().scale();
    // Without a player the group keeps its last position.
    if (player) pcf.position = map.transform()(player->position);
}

void particleStart(Emitter& emitter, std::string_view type, Vec2 onScreen, Emission emission) {
    load(emitter, type, onScreen, emission, 1);
    emitter.start();
}

void particleBurst(Emitter& emitter, std::string_view type, Vec2 onScreen, int count, float magnitude) {
    load(emitter, type, onScreen, {count}, magnitude);
    emitter.startOnce();
}

}  // namespace tufflo::park

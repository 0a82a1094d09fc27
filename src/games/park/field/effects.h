#pragma once

#include <string>
#include <string_view>

#include "engine/particles/emitter.h"
#include "engine/tilemap/tile_map.h"
#include "kit/sheets.h"

namespace tufflo::park {

/// The names of the field's particle types.
struct Fx {
    static std::string wool(int pattern) { return "wool" + std::to_string(pattern); }
    static std::string grass(int kind) { return "grass" + std::to_string(kind); }
    static constexpr std::string_view melonDebris = "melon1";
    static constexpr std::string_view melonSplat = "melon2";
    static constexpr std::string_view slash = "slash";
    static constexpr std::string_view bellwave = "bellwave";
    static constexpr std::string_view impact = "impact1";
    static constexpr std::string_view explosion = "explosion";
    static constexpr std::string_view aim = "aim1";
    static constexpr std::string_view fail = "fail1";
    static constexpr std::string_view dash = "dash";
    static constexpr std::string_view smoke = "smoke";
};

/// The field's emitters, and the groups that carry effects. The scene stacks the groups.
class Effects {
    ParticleSystem system_;

public:
    Effects(Group& view, const Sheets& sheets);

    /// Keeps `pc` on the map and `pcf` on the player, if there is one.
    void layerFollow(const TileMap& map, const MapSprite* player);

    Group& pc;   ///< moves with the map
    Group& pcf;  ///< moves with the player
    Group& fx;   ///< for flying pictures; it stays on the screen

    Emitter& E10;  ///< on the map
    Emitter& E11;  ///< on the map
    Emitter& E15;  ///< around the player
    Emitter& E20;  ///< on the screen
    Emitter& E30;  ///< on the screen
    Emitter& E40;  ///< on the screen
};

// Both take a point of the screen, whichever group the emitter is in, and end what it was giving before.

/// Lets `rate` particles a second flow for a while.
void particleStart(Emitter& emitter, std::string_view type, Vec2 onScreen, Emission emission);
/// Gives so many at once.
void particleBurst(Emitter& emitter, std::string_view type, Vec2 onScreen, int count, float magnitude = 1);

}  // namespace tufflo::park
